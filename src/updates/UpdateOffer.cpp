/*
 * Maps an offer answer to its translated button label; Later, like any value not listed, falls
 * through to the later label.
 */
#include "updates/UpdateOffer.h"

#include "updates/UpdateTexts.h"

namespace tolm {

QString UpdateOffer::buttonText(Choice choice)
{
    switch (choice) {
    case Choice::UpdateNow:
        return update_texts::updateNowButton();
    case Choice::Skip:
        return update_texts::skipButton();
    case Choice::Later:
        break;
    }
    return update_texts::laterButton();
}

} // namespace tolm
