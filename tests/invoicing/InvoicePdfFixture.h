#pragma once

#include "InvoicePdfSupport.h"
#include "QStringPrinting.h"

#include "invoicing/documents/InvoicePdf.h"
#include "model/ScopedSharedAppSettings.h"

#include <gtest/gtest.h>

namespace tolm::test {

// Tests of rendered invoice PDFs, read back with poppler's tools and zbar; skipped without them.
class InvoicePdfFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePdfTools())
            GTEST_SKIP() << "poppler-utils and zbar-tools are needed";
    }

    // Renders the document and keeps it as a sample; fails the test when rendering fails or the
    // pages drawn are not the pages counted.
    QString render(const Invoice &invoice, const QString &sample, const InvoicePdfOptions &options = {})
    {
        const InvoicePdfResult result = renderInvoicePDF(invoice, options);
        EXPECT_TRUE(result.isOk()) << result.error();
        EXPECT_EQ(result.pageCount(), countInvoicePages(invoice, makeInvoiceL10n(invoice.invoiceLanguage())));
        const QString file = keepSample(sample, result.bytes());
        EXPECT_EQ(pdfPageCount(file), result.pageCount()) << sample;
        return file;
    }

    ScopedSharedAppSettings m_settings;
};

} // namespace tolm::test
