#include "model/PlainTextOrder.h"

#include "model/NormalizedText.h"

#include <algorithm>

namespace tolm {

namespace {

// UTF-16 code units reordered so that comparing them compares code points: surrogates (characters
// beyond U+FFFF) sort after U+E000..U+FFFF, as their code points do.
inline char16_t codePointRank(char16_t unit)
{
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    if (unit >= 0xD800)
        return char16_t(unit + 0x2000);
    return unit;
}

int compareComposed(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] != y[i])
            return codePointRank(x[i]) < codePointRank(y[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int plainTextCompare(const QString &a, const QString &b)
{
    return compareComposed(toNfc(a), toNfc(b));
}

void sortPlainText(QStringList &texts)
{
    QList<std::pair<QString, QString>> keyed; // composed form, original
    keyed.reserve(texts.size());
    for (const QString &text : texts)
        keyed.append({toNfc(text), text});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &l, const auto &r) { return compareComposed(l.first, r.first) < 0; });
    for (qsizetype i = 0; i < texts.size(); ++i)
        texts[i] = keyed[i].second;
}

} // namespace tolm
