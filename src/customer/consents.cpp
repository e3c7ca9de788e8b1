/*
 * Reads a customer's two consents from the host and from ZUR, and turns each side into two display
 * rows. Every array here is indexed by the order of `consent_kinds`. The `nacti_` functions
 * collect what is present and count it; the `_lines` functions take that result and use the count
 * only to tell "nothing at all" from "something".
 */
#include "customer/consents.h"

#include "helpers/cleaners.h"

namespace zur {
namespace {

const QString undetermined = "...Neurčeno";

ConsentLine granted_or_refused(bool granted)
{
    return granted ? ConsentLine{"Poskytovat", consent_colours::granted, {}}
                   : ConsentLine{"Neposkytovat", consent_colours::refused, {}};
}

std::array<ConsentLine, 2> both_undetermined()
{
    const ConsentLine line{undetermined, consent_colours::undetermined, {}};
    return {line, line};
}

} // namespace

const std::array<ConsentKind, 2>& consent_kinds()
{
    static const std::array<ConsentKind, 2> kinds{{{"260", "Ferok"}, {"401", "Koncern"}}};
    return kinds;
}

// The position in the service's list is the consent type, so a list shorter than two leaves the
// rest absent. Values 2 and 0, for example, give a first consent, no second one and a count of 1.
HostConsents nacti_agreement(SystemObject& gokh, qint64 Z_ID)
{
    HostConsents read;
    const std::unique_ptr<CustomerConsents> service = gokh.zakaznik_szou();
    if (!service)
        return read;
    const std::optional<std::vector<Consent>> list = service->_get_szou(Z_ID);
    if (!list)
        return read;
    for (std::size_t type = 0; type < read.consents.size() && type < list->size(); ++type) {
        if ((*list)[type].ou_value > 0) {
            read.consents[type] = (*list)[type];
            ++read.Agreement_count;
        }
    }
    return read;
}

ZurConsents nacti_zur_agreement(const std::optional<Table>& table)
{
    ZurConsents read;
    if (!table)
        return read;
    for (std::size_t kind = 0; kind < read.consents.size(); ++kind) {
        for (const TableRow& row : table->rows()) {
            if (row["AgreementB"].trimmed() != consent_kinds()[kind].brand)
                continue;
            // A later row of the same brand overwrites the earlier one, yet each row is counted:
            // two rows of "260" and one of "401" give a count of 3.
            read.consents[kind] = ZurConsent{static_cast<int>(row["Agreement"].integer()), row["AgrVer"].date_time()};
            ++read.ZUR_Agreement_count;
        }
    }
    return read;
}

std::array<ConsentLine, 2> host_consent_lines(const HostConsents& consents, DateTime now)
{
    if (consents.Agreement_count == 0)
        return both_undetermined();
    std::array<ConsentLine, 2> lines;
    for (std::size_t kind = 0; kind < lines.size(); ++kind) {
        const std::optional<Consent>& consent = consents.consents[kind];
        // When only one consent is present, the other row stays blank; the undetermined text for
        // both appears only at a count of 0.
        if (!consent)
            continue;
        // On the host 2 is granted and 1 refused. Any other value, such as 3, shows as
        // undetermined without an origin.
        if (consent->ou_value == 1 || consent->ou_value == 2) {
            lines[kind] = granted_or_refused(consent->ou_value == 2);
            lines[kind].origin = consent->uz_CH == -99 ? ConsentOrigin::zur : ConsentOrigin::host;
        } else {
            lines[kind] = {undetermined, consent_colours::undetermined, {}};
        }
        // Both branches above assign the whole line, so the stamp has to be set after them.
        lines[kind].stamp = conv_cdtot(consent->ou_pozn_ext, now);
    }
    return lines;
}

std::array<ConsentLine, 2> zur_consent_lines(const ZurConsents& consents)
{
    if (consents.ZUR_Agreement_count == 0)
        return both_undetermined();
    std::array<ConsentLine, 2> lines;
    for (std::size_t kind = 0; kind < lines.size(); ++kind) {
        if (const std::optional<ZurConsent>& consent = consents.consents[kind]) {
            // ZUR's code differs from the host's: here 1 means granted, while on the host 1 means
            // refused.
            lines[kind] = granted_or_refused(consent->Agreement == 1);
            lines[kind].stamp = display(consent->AgrVer);
        }
    }
    return lines;
}

} // namespace zur
