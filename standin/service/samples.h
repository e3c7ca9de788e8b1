#pragma once

// What the stand-in service knows before it has been sent anything. Tests and the sample dealer may rely on it.

#include <array>

namespace zur::standin::samples {

struct Customer {
    int id = 0;
    const char* first_name = "";
    const char* last_name = "";
    const char* birth_day = "";
    const char* firm_name = "";
    /// The company registration number; the VAT number is "CZ" and this.
    const char* ico = "";
    const char* street = "";
    const char* house_number = "";
    const char* city = "";
    const char* zip_code = "";
    const char* email = "";
};

inline constexpr Customer person{.id = 700101,
                                 .first_name = "Jitka",
                                 .last_name = "Řezníčková",
                                 .birth_day = "1981-04-17",
                                 .street = "Šeříková",
                                 .house_number = "214",
                                 .city = "Těšany",
                                 .zip_code = "66454",
                                 .email = "jitka.reznickova@posta.example"};
inline constexpr Customer firm{.id = 700102,
                               .firm_name = "Pekařství U Tří žezel s.r.o.",
                               .ico = "90417364",
                               .street = "Mlýnská",
                               .house_number = "8",
                               .city = "Třebíč",
                               .zip_code = "67401",
                               .email = "provoz@utrizezel.example"};
inline constexpr Customer leasing_company{.id = 700103,
                                          .firm_name = "Ferok Leasing a.s.",
                                          .ico = "90528174",
                                          .street = "Přístavní",
                                          .house_number = "1530",
                                          .city = "Praha",
                                          .zip_code = "17000",
                                          .email = "smlouvy@leasing.ferok.example"};
/// The version stamp of these customers until they are updated.
inline constexpr auto customer_version = "2024-01-15T09:30:00";

struct Car {
    int id;
    const char* vin;
    const char* licence_plate;
    const char* model;
    const char* model_key;
    /// With `commission_year`, the car's order at the factory.
    const char* commission;
    /// The ids of its holder and of its leasing company; 0 for none.
    int holder = 0;
    int lessor = 0;
};

inline constexpr Car persons_car{
    500101, "TFKAB21L5P0041207", "7B41207", "Ferok Lipan 1.5 Komfort", "LP21K4", "310457", person.id};
inline constexpr Car firms_car{500102,  "TFKCD34S8P0058331", "5J58331", "Ferok Sumec Kombi 2.0", "SM34D6", "310458",
                               firm.id, leasing_company.id};
inline constexpr Car firms_van{500103, "TFKEF52V2P0060914", "5J60914", "Ferok Vyza Furgon 2.0", "VZ52F1", "310459",
                               firm.id};
/// Ordered for the dealer, and not sold yet.
inline constexpr Car new_car{500104, "TFKAB21L7R0072650", "", "Ferok Lipan 1.5 Elegance", "LP21E4", "310460"};

inline constexpr std::array cars{persons_car, firms_car, firms_van, new_car};

/// A VIN of the maker's that the service does not know until it is sent.
inline constexpr auto unknown_vin = "TFKZZ99Z9Z0999999";

/// The ids of the first customer, car and business case that the service is sent; further ones count up.
inline constexpr int first_customer_id = 710001;
inline constexpr int first_car_id = 510001;
inline constexpr int first_case_id = 910001;

/// The configuration of `new_car`, made for `person`. Every car has one: "K240" and its commission.
inline constexpr auto configuration_id = "K240310460";
inline constexpr auto commission_year = "2024";

/// The codes of the service-packet catalogue's groups, all of brand "C". The first holds the packets' categories.
inline constexpr std::array packet_groups{"Category", "Fuel", "ModelKey"};

/// Both are contracts with `firm`.
inline constexpr std::array fleet_contract_ids{4101, 4102};
/// An offer under the first fleet contract that has been approved.
inline constexpr int offer_number = 2400017;

} // namespace zur::standin::samples
