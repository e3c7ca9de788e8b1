#pragma once

// The sample dealer that `dunel init` installs: a Czech establishment of Autocentrum Říčky, which sells and services
// the maker's cars, takes part in the fleet programme and reports business cases in interface version 2. Its
// customer and car are the stand-in service's own, so that the two can be brought together.

#include "standin/service/samples.h"

namespace zur::standin::sample {

// The dealer and the establishment.
inline constexpr auto company_code = "ARICKY";
inline constexpr auto dealer_name = "Autocentrum Říčky s.r.o.";
inline constexpr auto dealer_ico = "90204174";
inline constexpr auto establishment_name = "Provozovna Modřice";
inline constexpr int establishment = 1;
inline constexpr auto org_id = "20417";
inline constexpr auto client_id = "7F3A9C21D48E4B06A5C2E19B7D03F468";
inline constexpr auto dealer_code = "20417";
/// Bit 0: business cases in interface version 2. Bit 1, the test server, is not set.
inline constexpr int flags = 1;
inline constexpr int npc = 3;
/// The subject name of the client certificate in the user's store.
inline constexpr auto certificate = "Autocentrum Říčky - ZUR";

// The test identity of the settings, with a certificate of its own in the store.
inline constexpr auto test_org_id = "99017";
inline constexpr auto test_client_id = "0C5E8B2F71A94D3EB6F0A8C4925D1E73";
inline constexpr auto test_certificate = "Zkušební dealer ZUR";
/// The maker's own company code, which the dealer's does not begin with.
inline constexpr auto maker_company_code = "FEROK";

// The user at the workstation.
inline constexpr int user_id = 3;
inline constexpr auto user_login = "novakova";
inline constexpr auto user_name = "Nováková Petra";
inline constexpr auto user_phone = "+420 547 210 333";
inline constexpr auto user_email = "petra.novakova@auto-ricky.example";
inline constexpr auto machine_id = "PRODEJ-02";

// What the host holds. Customer 1 is the service's private customer, not yet linked to ZUR; car 1 is hers, not
// linked either; "Z1" is a closed workshop order on it.
inline constexpr int customer = 1;
inline constexpr int contact = 1;
inline constexpr int address = 1;
inline constexpr int car = 1;
inline constexpr auto order = "Z1";
/// The mechanic of the workshop order.
inline constexpr int mechanic = 7;
/// A counter sale of parts to the customer, paid by card.
inline constexpr auto receipt = "P1";
/// A new car sold to the customer from stock: its host car, stock id, archive id and invoice.
inline constexpr int new_car = 2;
inline constexpr auto new_car_vin = "TFKNW34AZR0048213";
inline constexpr int stock_car = 123;
inline constexpr int archived_car = 41;
inline constexpr int invoice = 2207;
/// A used car that the used-car module sold to the customer.
inline constexpr int used_car = 3;
inline constexpr auto used_car_vin = "TFKLC31TZK2203377";
/// A car of the rental fleet that the customer rented while her car was in the workshop.
inline constexpr int rental_car = 4;
inline constexpr auto rental_car_vin = "TFKFE11SZP5010926";
inline constexpr const samples::Customer& customers_person = samples::person;
inline constexpr const samples::Car& customers_car = samples::persons_car;

/// The production service's port when `dunel init` is given none; the test service listens on the next one.
inline constexpr int default_port = 8443;

} // namespace zur::standin::sample
