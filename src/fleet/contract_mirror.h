#pragma once

// The local mirror of the fleet contracts that ZUR holds for the establishment's dealer code: seven shared tables
// under the data root, which the list and detail windows show without asking ZUR. Only a refresh writes them. It marks
// every row unconfirmed (`isupd` 0), confirms each row that the replies bring or that a failed detail request keeps,
// and then deletes what stayed unconfirmed.
//
//     if (refresh_contract_list(workstation, mirror, asking))
//         refresh_contract_details(workstation, mirror, asking);

#include "platform/tables/table.h"
#include "transport/ask.h"

#include <map>

namespace zur {

/// The mirror's tables, under their own names as aliases: the reply table of each is `x_` + its name.
namespace mirror_names {
inline constexpr auto contracts = "GFCDS";     ///< the contract list
inline constexpr auto heads = "GFCDD";         ///< the contract heads of the details
inline constexpr auto lessors = "GFCDL";       ///< the leasing company of each contract
inline constexpr auto end_customers = "GFCDA"; ///< the end customer of each contract
inline constexpr auto models = "GFCDM";        ///< the model terms
inline constexpr auto equipment = "GFCDE";     ///< a model's extra equipment
inline constexpr auto accessories = "GFCDZ";   ///< a model's accessories
} // namespace mirror_names

/// Every mirror table is looked up by its identity through this tag.
inline constexpr QStringView contract_tag = u"ContractID";

/// The layout of a mirror table by its name, with its tag `ContractID`.
const Layout& mirror_layout(const QString& name);
/// The seven names, the list's first.
const QStringList& mirror_table_names();
/// Where a mirror table lies, as the host writes paths: "016\Free\GFCDS.dbf".
QString mirror_file(const QString& name);

/// The seven tables, however they were opened.
struct Mirror {
    Table GFCDS;
    Table GFCDD;
    Table GFCDL;
    Table GFCDA;
    Table GFCDM;
    Table GFCDE;
    Table GFCDZ;

    struct Named {
        QString name;
        Table table;
    };
    /// The six tables of a contract's detail, in the order in which a detail is taken over.
    std::vector<Named> details() const
    {
        return {{"GFCDD", GFCDD}, {"GFCDL", GFCDL}, {"GFCDA", GFCDA},
                {"GFCDM", GFCDM}, {"GFCDZ", GFCDZ}, {"GFCDE", GFCDE}};
    }
};

/// Who asks: the values that the list window copied from the fleet panel.
struct MirrorAsking {
    Identity identity;
    /// The dealer code, sent as `SubsidiaryId`.
    QString SubsidiaryId;
};

/// GetFleetContractSet of the dealer, as one line.
Request fleet_contract_set(const RequestContext& context, const QString& subsidiary);
/// GetFleetContractDetail of one version of a contract, as one line.
Request fleet_contract_detail(const RequestContext& context, const QString& subsidiary, qint64 contract,
                              qint64 version);

// The refresh as steps on tables, for the refresh below and for whoever merges replies of their own.

/// Takes the contract list over: a contract listed again keeps its row and place with every field replaced, a new one
/// is appended, and one no longer listed is deleted.
void take_over_contract_list(const Mirror& mirror, const Table& x_GFCDS);
/// Marks every row of the six detail tables unconfirmed.
void begin_detail_refresh(const Mirror& mirror);
/// The reply tables of one detail request, by their names without `x_`.
using DetailReply = std::map<QString, Table>;
/// Takes one contract's detail over, row by row by the tags' keys. A reply that holds no head of `contract` does not
/// speak for it: the contract keeps what it had, as after a failed request.
void take_over_detail(const Mirror& mirror, qint64 contract, const DetailReply& reply);
/// Confirms every detail row of the contract as it stands.
void keep_detail(const Mirror& mirror, qint64 contract);
/// Deletes every detail row left unconfirmed.
void end_detail_refresh(const Mirror& mirror);

// The refresh against ZUR, in the host's default workspace.

/// Asks for the contract list and takes it over. False, and nothing changed, when no contract set came. The names
/// of the tables that the request made go to `made`, whose owner closes them.
bool refresh_contract_list(Workstation& workstation, const Mirror& mirror, const MirrorAsking& asking,
                           QStringList& made);
/// Asks for the detail of every listed contract, one after another in stored order, and takes each over.
void refresh_contract_details(Workstation& workstation, const Mirror& mirror, const MirrorAsking& asking);

} // namespace zur
