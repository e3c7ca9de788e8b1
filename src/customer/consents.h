#pragma once

// A customer's two marketing consents: type 1 for the car maker (brand id "260", shown as "Ferok") and type 2 for the
// group importer (brand id "401", "Koncern"). The host's consents travel to ZUR with the customer; ZUR's are only
// shown, and nothing writes them into the host.

#include "host/system_object.h"
#include "platform/tables/table.h"

#include <QColor>

#include <array>
#include <optional>

namespace zur {

/// The two consents, in the order in which the host lists them and windows show them.
struct ConsentKind {
    /// The ZUR brand id, `AgreementBID`.
    QString brand;
    /// The row's caption.
    QString caption;
};
const std::array<ConsentKind, 2>& consent_kinds();

/// The host's consents of one customer: each present only when set (`ou_value` above 0).
struct HostConsents {
    /// `Agreement_260`, `Agreement_401`.
    std::array<std::optional<Consent>, 2> consents;
    /// `Agreement_count`: how many are present.
    int Agreement_count = 0;
};

/// Reads the host's consents of the customer, which `host_consent_lines` then shows: none present when the consent
/// service or its list is not available.
HostConsents nacti_agreement(SystemObject& gokh, qint64 Z_ID);

/// One consent of a ZUR reply.
struct ZurConsent {
    /// 1 granted, anything else refused.
    int Agreement = 0;
    DateTime AgrVer;
};

/// ZUR's consents of one customer: for each brand id the last row of it.
struct ZurConsents {
    /// `ZUR_Agreement_260`, `ZUR_Agreement_401`.
    std::array<std::optional<ZurConsent>, 2> consents;
    /// `ZUR_Agreement_count`: the rows of the two brand ids.
    int ZUR_Agreement_count = 0;
};

/// Reads ZUR's consents from the rows of a consent result table (`x_DetCustomerAgreement`), which
/// `zur_consent_lines` then shows; none from no table.
ZurConsents nacti_zur_agreement(const std::optional<Table>& table);

/// Where a host consent's value came from, as an icon beside it shows.
enum class ConsentOrigin { none, host, zur };

/// One row of a consent box.
struct ConsentLine {
    QString status;
    QColor colour;
    QString stamp;
    ConsentOrigin origin = ConsentOrigin::none;
    bool operator==(const ConsentLine&) const = default;
};

namespace consent_colours {
constexpr QColor granted{0, 128, 0};
constexpr QColor refused{151, 0, 0};
constexpr QColor undetermined{0, 0, 0};
} // namespace consent_colours

/// The two rows of the host's consent box. `now` stands for a version that is no stamp of fourteen characters.
std::array<ConsentLine, 2> host_consent_lines(const HostConsents& consents, DateTime now);
/// The two rows of ZUR's consent box.
std::array<ConsentLine, 2> zur_consent_lines(const ZurConsents& consents);

} // namespace zur
