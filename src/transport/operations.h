#pragma once

// The operations of ZUR, and the frame in which each of them is asked for.

#include "workstation/settings.h"

#include <optional>

namespace zur {

struct Operation {
    const char* name = "";
    /// Its id in the host's web-service log; 0 keeps it out of that log.
    int log_id = 0;
    /// The SOAP service that offers it; null for an operation of the servlet.
    const char* service = nullptr;
    /// Without a test server it is refused in test mode.
    bool has_test_server = true;
};

/// How the inner document lies in the envelope.
enum class Packing { escaped, cdata };

/// What the inner document declares. It is posted in UTF-8 either way.
enum class Encoding { utf8, windows_1250 };

struct Version {
    int VersionMajor;
    int VersionMinor;
};

/// `Zur:FAttr`: how ZUR compares texts in a search.
struct SearchFlags {
    bool PartKey = false; ///< a part of the key is enough
    bool CSens = false;   ///< case matters
    bool AMatch = false;  ///< accents do not matter
};

struct ServletFrame {
    Packing packing = Packing::escaped;
    Encoding encoding = Encoding::utf8;
    const char* schema_date = nullptr;
    std::optional<Version> version;
    /// The name of the schema, where it is not that of the operation.
    const char* schema = nullptr;
    SearchFlags flags;
    /// The `Count` of `Zur:InData`.
    std::optional<int> count;
};

struct ServletOperation : Operation {
    ServletFrame frame;
};

struct SoapFrame {
    /// The prefix of the service's namespace, and the setting that holds the namespace.
    const char* prefix;
    QString Settings::*uri;
    const char* common_prefix = "com";
    /// The older manner of the business-case service: the prefix "SOAP-ENV", the schema namespaces of 1999, an encoding
    /// style, "Request" after the operation's name, and neither organisation nor country in the header.
    bool rpc_encoded = false;
    /// An element between the operation's own and the data.
    const char* wrapper = nullptr;
};

struct SoapOperation : Operation {
    SoapFrame frame;
};

namespace operations {

using enum Packing;
using enum Encoding;

constexpr auto march_2002 = "2002-03-28T16:00:00";
constexpr auto november_2002 = "2002-11-20T10:00:00";
constexpr auto june_2003 = "2003-06-28T16:00:00";
constexpr SearchFlags any_accents{.AMatch = true};
constexpr SearchFlags partial_key{.PartKey = true, .AMatch = true};
constexpr SoapFrame offer_frame{"off", &Settings::ns_offer};

// clang-format off

// Customers
inline constexpr ServletOperation InsertUpdateCustomer{
    {"InsertUpdateCustomer", 1611},
    {.packing = cdata, .encoding = windows_1250, .schema_date = november_2002, .version = Version{1, 2},
     .flags = any_accents, .count = 1}};
inline constexpr ServletOperation GetAgreement{
    {"GetAgreement", 1619}, {.schema_date = march_2002, .flags = any_accents}};
inline constexpr ServletOperation GetCustomerDetail{
    {"GetCustomerDetail", 1633}, {.schema_date = march_2002, .version = Version{1, 0}}};
inline constexpr ServletOperation GetCustomerSet{
    {"GetCustomerSet", 1634}, {.schema_date = november_2002, .version = Version{1, 0}}};
inline constexpr ServletOperation GetCustomerToCar{
    {"GetCustomerToCar", 1635}, {.schema_date = november_2002, .version = Version{1, 0}, .flags = any_accents}};

// Cars: synchronisation
inline constexpr ServletOperation InsertUpdateCar{
    {"InsertUpdateCar", 1610},
    {.packing = cdata, .encoding = windows_1250, .schema_date = march_2002, .version = Version{1, 0},
     .flags = any_accents, .count = 1}};
inline constexpr ServletOperation AssignCarToCustomer{
    {"AssignCarToCustomer", 1612},
    {.schema_date = march_2002, .version = Version{1, 0}, .flags = any_accents, .count = 1}};
inline constexpr ServletOperation UpdateCarLocation{
    {"UpdateCarLocation", 1613}, {.schema_date = march_2002, .version = Version{1, 0}}};
inline constexpr ServletOperation CancelUpdateCarLocation{
    {"CancelUpdateCarLocation", 1614}, {.schema_date = march_2002, .version = Version{1, 0}}};

// Cars: look-ups
inline constexpr ServletOperation GetCarDetail{
    {"GetCarDetail", 1621}, {.schema_date = november_2002, .version = Version{1, 0}, .flags = any_accents}};
inline constexpr ServletOperation GetCarPriceDetail{
    {"GetCarPriceDetail", 1623}, {.schema_date = november_2002, .version = Version{1, 0}}};
inline constexpr ServletOperation GetCarSet{
    {"GetCarSet", 1627}, {.schema_date = november_2002, .version = Version{1, 0}, .flags = any_accents}};
inline constexpr ServletOperation GetCarsForCustomer{
    {"GetCarsForCustomer", 1628}, {.schema_date = march_2002, .version = Version{1, 0}, .flags = any_accents}};
inline constexpr ServletOperation GetCarsOnRoad{
    {"GetCarsOnRoad", 1629}, {}};
inline constexpr ServletOperation GetCarServicePacketSet{
    {"GetCarServicePacketSet", 1626}, {.schema_date = march_2002, .version = Version{1, 0}, .flags = partial_key}};
inline constexpr ServletOperation GetCarServicePacketCatalogVersionsSet{
    {"GetCarServicePacketCatalogVersionsSet", 1625}, {.schema_date = march_2002}};
inline constexpr ServletOperation GetCarServicePacketCatalogSet{
    {"GetCarServicePacketCatalogSet", 1624}, {.schema_date = march_2002}};
inline constexpr ServletOperation GetCarDescriptionSet{
    {"GetCarDescriptionSet", 1620}, {.encoding = windows_1250, .schema_date = march_2002, .flags = partial_key}};
inline constexpr ServletOperation GetCarOrderInfoSet{
    {"GetCarOrderInfoSet", 1622},
    {.encoding = windows_1250, .schema_date = march_2002, .schema = "CarOrderInfo", .count = 1}};

// Business cases
inline constexpr ServletOperation InsertBusinessCase{
    {"InsertBusinessCase", 1615}, {.schema_date = march_2002, .version = Version{1, 0}, .count = 1}};
inline constexpr ServletOperation DeleteBusinessCase{
    {"DeleteBusinessCase", 1616},
    {.schema_date = march_2002, .version = Version{1, 0}, .flags = any_accents, .count = 1}};
inline constexpr ServletOperation InsertBusinessCase2{
    {"InsertBusinessCase2", 1617}, {.packing = cdata, .schema_date = march_2002, .version = Version{1, 1}}};
inline constexpr ServletOperation DeleteBusinessCase2{
    {"DeleteBusinessCase2", 1618}, {.packing = cdata, .schema_date = march_2002, .count = 1}};

// Configurations and reference data
inline constexpr ServletOperation GetConfigOrCommissionSet{
    {"GetConfigOrCommissionSet", 1632}, {.count = 1}};
inline constexpr ServletOperation GetConfigOrCommissionDetail{
    {"GetConfigOrCommissionDetail", 1631}, {.schema_date = november_2002}};
inline constexpr ServletOperation GetVersionInfo{
    {"GetVersionInfo", 1639}, {.schema_date = november_2002, .flags = any_accents}};
inline constexpr ServletOperation GetCodeBook{
    {"GetCodeBook", 1630}, {.schema_date = november_2002, .flags = any_accents}};
inline constexpr ServletOperation GetDealers{
    {"GetDealers", 1636}, {.schema_date = june_2003, .version = Version{1, 0}}};

// The SOAP services
inline constexpr SoapOperation GetPrepaidServiceBusinessCase{
    {"GetPrepaidServiceBusinessCase", 1640, "ZURBusinessCaseService"},
    {.prefix = "bc", .uri = &Settings::ns_businesscase, .common_prefix = "comm", .rpc_encoded = true}};
inline constexpr SoapOperation GetFleetContractSet{
    {"GetFleetContractSet", 0, "ZUROfferService"}, offer_frame};
inline constexpr SoapOperation GetFleetContractDetail{
    {"GetFleetContractDetail", 0, "ZUROfferService"}, offer_frame};
inline constexpr SoapOperation GetOfferState{
    {"GetOfferState", 0, "ZUROfferService"}, offer_frame};
inline constexpr SoapOperation InsertUpdateOffer{
    {.name = "InsertUpdateOffer", .service = "ZUROfferService", .has_test_server = false}, offer_frame};
inline constexpr SoapOperation GetCarsOnRoad2{
    {"GetCarsOnRoad2", 0, "ZURCarService"}, {"car", &Settings::ns_car}};
inline constexpr SoapOperation InsertCommission{
    {.name = "InsertCommission", .service = "ZURCarService", .has_test_server = false},
    {.prefix = "ns3", .uri = &Settings::ns_car, .common_prefix = "ns2", .wrapper = "InsertCommissionRequest"}};

// clang-format on

} // namespace operations
} // namespace zur
