#pragma once

#include <QString>

namespace tolm {

// What a SEPA credit-transfer QR code (EPC069-12, "BCD" version 002) asks the payer's bank for.
struct EpcCreditTransfer {
    QString beneficiaryName;
    QString iban;       // as typed; read in its machine form (machineReadableIban)
    QString currency;   // only euro can be paid this way
    double amount = 0;  // the amount due, in euro
    QString remittance; // unstructured remittance text (the payment reference)
};

// Longest texts the format allows, in user-perceived characters.
inline constexpr int kEpcNameLength = 70;
inline constexpr int kEpcRemittanceLength = 140;
// Largest amount the format can carry.
inline constexpr double kEpcMaximumAmount = 999999999.99;

// The eleven lines of the code, joined by line feeds, or the empty text when the transfer cannot
// be asked for: no account or one whose IBAN check digits are wrong, a currency other than euro,
// or no amount to pay (zero, negative, not a number, or beyond what the format carries). Name and
// remittance are cut to their limits.
QString epcPayload(const EpcCreditTransfer &transfer);

class Invoice;

// The payment QR text of a stored document: the seller's name and account, the amount still due
// and the variable symbol (the document number when there is none). Empty when the document
// cannot or need not be paid this way, and always for a document that asks for no payment (a quote,
// a credit note, a tax document the paid deposit settled).
QString epcQRPayload(const Invoice &invoice);

} // namespace tolm
