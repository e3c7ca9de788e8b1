#include "businesscase/business_case.h"
#include "businesscase/insert_window2.h"
#include "businesscase/record_windows.h"
#include "platform/tables/row_document.h"
#include "tests/businesscase/case_fixture.h"

#include <QPushButton>

namespace zur {
namespace {

using standin::Response;

// Holds the shortcuts for an unattended send. The helpers return the window itself, so the outcome
// stays readable after DO has finished.
class CaseWindows : public CaseWindowTest {
protected:
    // Sends under the key sample::order and drops DO's return value. A test that needs that value,
    // or another key, has to build the window by hand.
    std::unique_ptr<_insertbussinescase2> inserted(const QString& kind, const QString& payload)
    {
        auto window = _insertbussinescase2::create(*station);
        window->Automat = true;
        window->TypeOrder = kind;
        window->XML = payload;
        window->DO(QString{sample::order});
        return window;
    }

    // W needs a static create and the members set here. The key is a Value, so a test can also
    // pass one of the wrong type.
    template <typename W>
    std::unique_ptr<W> sent(const QString& kind, const QString& payload, const Value& key)
    {
        auto window = W::create(*station);
        window->Automat = true;
        window->TypeOrder = kind;
        window->XML = payload;
        window->DO(key);
        return window;
    }

    // ASSERT_TRUE needs a function returning void, and it leaves only this helper: after a failed
    // seek the calling test runs on with the car unchanged.
    void set_car(qint64 V_ID, const Record& values) const
    {
        const Table register_ = cars();
        ASSERT_TRUE(register_.seek("V_ID", V_ID));
        register_.update(values);
    }

    // Makes a reply row with Number 0. The attributes are pasted in as they are, so they must
    // already be well-formed XML.
    static QString case_set(const QString& attributes)
    {
        return R"(<Zur:BusinessCaseSet Number="0" )" + attributes + "/>";
    }
};

TEST_F(CaseWindows, AnOrderIsReportedOnceAndWhatZurReturnedIsWrittenIntoTheHost)
{
    // The same payload serves both sends below, so any difference between the two requests comes
    // from what the host stored in between.
    const QString payload = serialised(order());
    const auto window = inserted("3", payload);
    EXPECT_TRUE(window->Odeslani_OK) << window->ErrMessage.toStdString();
    EXPECT_GT(window->ZUR_BCI, 0);
    EXPECT_FALSE(station->workspace().is_open("c_IBC")) << "the work table lives as long as the send";

    const standin::Received request = service.last("InsertBusinessCase2");
    EXPECT_TRUE(request.body.contains("<!-- TypeOrder 3 Doklad Z1 -->"));
    EXPECT_EQ(request.attribute("Zur:Customer", "ActionId"), "2");
    // The car has no ZUR id in the host yet, so it travels by its VIN. Once the id is stored, the
    // second request carries CarId and no VIN.
    EXPECT_EQ(request.attribute("Zur:Car", "VIN"), sample::customers_car.vin);
    EXPECT_EQ(request.text("Zur:LocaleOrderIdRow"), "Z1");

    // The customer's link, and the car's id.
    EXPECT_NE(window->ZUR_CustID, 0);
    // The reply's customer id must end up in two places, on the window and in the host's relation
    // for the customer. The second send depends on the relation.
    EXPECT_EQ(relation(sample::customer, relation_types::zur_customer_id), window->ZUR_CustID);
    EXPECT_NE(relation(sample::customer, relation_types::zur_version), 0);
    EXPECT_NE(window->ZUR_CarID, 0);
    // V_KEY is a text field, so the number is compared as text, with the padding trimmed.
    EXPECT_EQ(car(sample::car)["V_KEY"].trimmed(), QString::number(window->ZUR_CarID));

    // A second attempt of the same row goes as a linked customer and a known car, and ZUR finds the case it has.
    const auto again = inserted("3", payload);
    // ActionId falls from 2 to 0 because the customer is now linked, and CustId and CarId repeat
    // the ids of the first reply.
    const standin::Received second = service.last("InsertBusinessCase2");
    EXPECT_EQ(second.attribute("Zur:Customer", "ActionId"), "0");
    EXPECT_EQ(second.attribute("Zur:Customer", "CustId"), QString::number(window->ZUR_CustID));
    EXPECT_EQ(second.attribute("Zur:Car", "CarId"), QString::number(window->ZUR_CarID));
    EXPECT_FALSE(second.document.first("Zur:Car").has("VIN"));
    EXPECT_TRUE(again->Odeslani_OK) << "a row that names the case it found is an acceptance, whatever its code";
    // Equal ids show that the repeated send led back to the first case and did not make a second
    // one.
    EXPECT_EQ(again->ZUR_BCI, window->ZUR_BCI);
}

TEST_F(CaseWindows, WithAUserTheWindowStaysWithItsOutcomeAndTheNoticesOfTheWriteBack)
{
    // Automat is left unset here, which is the difference from the helpers: DO returns true, and
    // the outcome is shown in the window's label and in message boxes.
    auto window = _insertbussinescase2::create(*station);
    window->TypeOrder = "3";
    window->XML = serialised(order());
    EXPECT_TRUE(window->DO(QString{sample::order}));
    EXPECT_TRUE(window->Odeslani_OK);
    EXPECT_EQ(window->lblVal->text(), "OK");
    EXPECT_FALSE(window->findChild<QPushButton*>("cmdInsertBussinesCase")->isEnabled()) << "sent once";
    EXPECT_TRUE(user.box_texts().contains("ZUR kód zákazníka byl zapsán do Dunel"));
    EXPECT_TRUE(user.unmet().isEmpty()) << user.unmet().join(", ").toStdString();
}

TEST_F(CaseWindows, ACaseRowDecidesByItsCodeAndOnlyThisReplysTablesAreRead)
{
    // No customer link may appear in this test, so the stale table below gets an id, 999, that
    // would show up in the relation if it were read.
    const QString payload = serialised(order());
    // What an earlier call left open is another customer's.
    const Table stale = station->workspace().create(
        "x_InsUpdCus", Layout{fields::integer("Number"), fields::integer("CustId"), fields::date_time("Version"),
                              fields::integer("ErrCode"), fields::text("ErrMessage", 250)});
    stale.append({{"CustId", 999}, {"Version", DateTime{2024, 1, 1, 0, 0, 0}}});

    // The new id outweighs the code: -5 with id 0 is refused and keeps -5, while -7 with id 910777
    // is accepted and ErrCode reads 0. A reply without a case row is refused too, but leaves both
    // numbers at 0.
    const struct {
        const char* name;
        QString records;
        bool accepted;
        int ErrCode;
        qint64 ZUR_BCI;
    } cases[] = {
        {"a code without a text", case_set(R"(BusinessCaseId="0" ErrCode="-5" ErrMessage="")"), false, -5, 0},
        {"a code with the new id", case_set(R"(BusinessCaseId="910777" ErrCode="-7" ErrMessage="")"), true, 0, 910777},
        {"no case row", QString{}, false, 0, 0},
    };
    for (const auto& each : cases) {
        // Scripted anew in each round, before the window sends, so that every case gets its own
        // reply.
        service.script("InsertBusinessCase2", Response::records(each.records));
        const auto window = inserted("3", payload);
        EXPECT_EQ(window->Odeslani_OK, each.accepted) << each.name;
        EXPECT_EQ(window->ErrCode, each.ErrCode) << each.name;
        EXPECT_EQ(window->ZUR_BCI, each.ZUR_BCI) << each.name;
    }
    // Read after all three rounds, since a single wrong write-back in any of them would leave a
    // link behind.
    EXPECT_EQ(relation(sample::customer, relation_types::zur_customer_id), 0) << "no customer result in these replies";
    EXPECT_TRUE(car(sample::car)["V_KEY"].trimmed().isEmpty());
}

TEST_F(CaseWindows, ACounterSaleSendsNoCarAndNoCustomerWhenItIsTheAnonymousOne)
{
    const QString payload = serialised(order());
    // iez_primyprodej names the host's anonymous customer. Set to the order's own customer, it
    // makes the sale anonymous, so the request has neither customer nor car.
    dunel->gokh().iez_primyprodej = sample::customer;
    EXPECT_TRUE(inserted("12", payload)->Odeslani_OK);
    const standin::Received anonymous = service.last("InsertBusinessCase2");
    EXPECT_FALSE(anonymous.has("Zur:Customer"));
    EXPECT_FALSE(anonymous.has("Zur:Car"));
    EXPECT_EQ(anonymous.text("Zur:ServiceOrderName"), "Z");

    // 999 is not the order's customer, so the same payload now counts as a sale to a named one.
    // The car stays out all the same, as that follows from order kind 12.
    dunel->gokh().iez_primyprodej = 999;
    inserted("12", payload);
    const standin::Received named = service.last("InsertBusinessCase2");
    EXPECT_TRUE(named.has("Zur:Customer"));
    EXPECT_FALSE(named.has("Zur:Car"));
}

TEST_F(CaseWindows, AUsedCarSaleMakesTheBuyerTheHolderOnlyOfTheRecordThatCarriesTheCasesVin)
{
    const QString payload = serialised(order());
    // The holder is emptied and V_KO_ID set to 5 beforehand, so that the values checked after the
    // sale can only come from the write-back.
    set_car(sample::car, {{"V_Z_ID", 0}, {"V_KO_ID", 5}});
    const auto sold = inserted("11", payload);
    ASSERT_TRUE(sold->Odeslani_OK) << sold->ErrMessage.toStdString();
    EXPECT_TRUE(sold->Vyvolej_ACC);
    const Record holder = car(sample::car);
    EXPECT_EQ(holder["V_Z_ID"], Value{sample::customer});
    EXPECT_EQ(holder["V_Z_ID_O"], Value{sample::customer});
    // The sale does more than fill in the buyer: it also resets V_KO_ID from 5 to 0.
    EXPECT_EQ(holder["V_KO_ID"], Value{0});

    // The host record of the case's car id now carries another VIN. Looked up, the case's car is not found.
    PropertyBag other = order();
    other.set("LocalOrderId", 2);
    // With carid 0 the payload names no ZUR car, which forces the lookup by VIN. The record
    // changed below no longer has that VIN, so the lookup ends in -97 before anything is sent.
    other.set("carid", 0);
    set_car(sample::car, {{"V_VIN", "TFKXX00000X000000"}, {"V_KEY", ""}, {"V_Z_ID", 0}});
    // Drops the request of the first sale, otherwise the check for an empty list would fail.
    service.clear_received();
    const auto missing = inserted("11", serialised(other));
    EXPECT_EQ(missing->ErrCode, -97);
    EXPECT_EQ(missing->ErrMessage, "Vozidlo nenalezeno - VIN");
    EXPECT_FALSE(missing->Odeslani_OK);
    EXPECT_TRUE(service.received().empty());

    // A case that names its ZUR car is sent, and the record takes neither the id nor the holder.
    other.set("carid", sold->ZUR_CarID);
    const auto mismatched = inserted("11", serialised(other));
    EXPECT_TRUE(mismatched->Odeslani_OK) << "the case was accepted all the same";
    // Vyvolej_ACC was true after the first sale. It stays false here because the buyer was not
    // made the holder, even though the case itself was accepted.
    EXPECT_FALSE(mismatched->Vyvolej_ACC);
    EXPECT_TRUE(mismatched->errors.lblMessage->text().contains("Nesoulad V_ID a VIN"));
    EXPECT_TRUE(car(sample::car)["V_KEY"].trimmed().isEmpty());
    EXPECT_EQ(car(sample::car)["V_Z_ID"], Value{0});
}

TEST_F(CaseWindows, APayloadThatCannotBeReadSendsNothing)
{
    // The first two rows fail on the payload and get a code of their own. The third has a good
    // payload and fails on the key alone, which leaves ErrCode at 0, so the return value of DO is
    // the only sign of it.
    const struct {
        const char* name;
        QString payload;
        Value key;
        int ErrCode;
    } cases[] = {
        {"empty", QString{}, QString{"Z1"}, -96},
        {"not the serialiser's", "<a>", QString{"Z1"}, -91},
        {"a key that is no text", serialised(order()), Value{12}, 0},
    };
    for (const auto& each : cases) {
        // Built by hand because DO's return value is checked and the key varies, neither of which
        // inserted() allows.
        auto insert = _insertbussinescase2::create(*station);
        insert->Automat = true;
        insert->TypeOrder = "3";
        insert->XML = each.payload;
        EXPECT_FALSE(insert->DO(each.key)) << each.name;
        EXPECT_EQ(insert->ErrCode, each.ErrCode) << each.name;

        // The deletion window must answer the same bad input with the same codes as the insert.
        const auto deletion = sent<_deletebussinescase2>("3", each.payload, each.key);
        EXPECT_EQ(deletion->ErrCode, each.ErrCode) << each.name;
        EXPECT_FALSE(deletion->Odeslani_OK);
    }
    // Covers both windows over all three rows, as nothing was sent earlier in this test.
    EXPECT_TRUE(service.received().empty());
}

TEST_F(CaseWindows, ADeletionOfVersion2NamesTheCaseByItsOrderIdsAndRefusesByCodeAlone)
{
    PropertyBag object = order();
    // Without an OrgId of its own the object falls back on the dealer code passed to
    // deletion_payload. The last step of the test sets one to show that it takes precedence.
    object.remove("OrgId");
    const QString payload = deletion_payload(object, sample::dealer_code, false);
    // The same order is inserted first, so the deletion refers to a case that has been reported.
    inserted("3", serialised(order()));

    const auto deleted = sent<_deletebussinescase2>("3", payload, QString{sample::order});
    EXPECT_TRUE(deleted->Odeslani_OK) << deleted->ErrMessage.toStdString();
    const standin::Received request = service.last("DeleteBusinessCase2");
    EXPECT_TRUE(request.body.contains("<!-- TypeOrder 3 Doklad Z1 -->"));
    EXPECT_EQ(request.attribute("Zur:BusinessCase", "OrgId"), sample::dealer_code) << "the dealer code of the payload";
    EXPECT_EQ(request.attribute("Zur:BusinessCase", "VIN"), sample::customers_car.vin);
    EXPECT_EQ(request.attribute("Zur:BusinessCase", "CarId"), "");
    // No case id was given to the window, so the attribute must be absent altogether. The case is
    // named by its order ids instead.
    EXPECT_FALSE(request.document.first("Zur:BusinessCase").has("BusinessCaseId"));

    // ErrMessage is empty on purpose: the code -117 alone has to be enough for a refusal.
    service.script("DeleteBusinessCase2",
                   Response::records(R"(<Zur:DeleteBusinessCase2Set Number="0" ErrCode="-117" ErrMessage=""/>)"));
    auto refused = _deletebussinescase2::create(*station);
    refused->Automat = true;
    refused->TypeOrder = "3";
    refused->XML = payload;
    // ZUR_BCI must be set before DO to reach the request, and sent() leaves no point at which to
    // do it.
    refused->ZUR_BCI = 987;
    refused->DO(QString{sample::order});
    EXPECT_FALSE(refused->Odeslani_OK);
    EXPECT_EQ(refused->ErrCode, -117);
    EXPECT_EQ(service.last("DeleteBusinessCase2").attribute("Zur:BusinessCase", "BusinessCaseId"), "987");

    object.set("OrgId", "20417XYZ");
    sent<_deletebussinescase2>("3", deletion_payload(object, sample::dealer_code, false), QString{sample::order});
    // The eight characters of 20417XYZ are shortened to the first six, 20417X.
    EXPECT_EQ(service.last("DeleteBusinessCase2").attribute("Zur:BusinessCase", "OrgId"), "20417X") << "cut to six";
}

TEST_F(CaseWindows, TheVersion1InsertSendsTheFlatRecordWithWholeAmountsOrNothingWithoutCarAndHolder)
{
    const QString vin = sample::customers_car.vin;
    // Returns a complete row with the given changes merged over it, so each use states only what
    // differs. The base row is a person, z_pf 10, with both a customer id and a VIN.
    const auto record = [&](const Record& changes) {
        Record values{{"z_id", 1},        {"z_pf", 10},         {"v_id", 1},        {"vin", vin},
                      {"carid", 0},       {"CurrentKm", 0},     {"CustId", 710001}, {"PayerId", 710001},
                      {"LeasingSta", -1}, {"Price", "1234.50"}, {"VAT", "-0.004"},  {"VATLowered", "12.00"},
                      {"DateInit", ""},   {"DateExpiry", ""},   {"LocOrdId", 1},    {"LocOrdIdRow", 7},
                      {"SubId", ""}};
        values.merge(changes);
        return row_document("c_UCL", values);
    };
    const auto window = sent<_insertbussinescase>("3", record({}), QString{sample::order});
    EXPECT_TRUE(window->Odeslani_OK) << window->ErrMessage.toStdString();
    const standin::Received request = service.last("InsertBusinessCase");
    const auto attribute = [&](const char* name) { return request.attribute("Zur:BusinessCase", name); };
    // 1234.50 lies exactly between two whole amounts and goes up to 1235. The VAT of -0.004 rounds
    // to zero and must lose its sign as well.
    EXPECT_EQ(attribute("Price"), "1235.00") << "half away from zero";
    EXPECT_EQ(attribute("VAT"), "0.00") << "never -0";
    // The payer in the row is the customer himself, 710001 in both fields, and goes out empty. A
    // mileage of 0 is likewise sent as empty, and a leasing state of -1 as 0.
    EXPECT_EQ(attribute("PayerId"), "");
    EXPECT_EQ(attribute("CurrentKm"), "");
    EXPECT_EQ(attribute("LeasingStatus"), "0");
    EXPECT_EQ(attribute("DateInitiation"), "");
    // The two empty dates are treated differently: the initiation stays empty, while the expiry is
    // filled in.
    EXPECT_EQ(attribute("DateExpiry"), "2024-07-02");
    EXPECT_EQ(attribute("SubsidiaryId"), sample::dealer_code);
    EXPECT_EQ(attribute("OrgId"), sample::org_id);
    EXPECT_EQ(request.attribute("Zur:AMatch", "Val"), "false");
    EXPECT_FALSE(request.has("Zur:CustomerAgreement")) << "a person without consents in the host";

    // z_pf 20 turns the holder into a firm, and the new row number keeps this order row apart from
    // the one sent above.
    sent<_insertbussinescase>("3", record({{"z_pf", 20}, {"LocOrdIdRow", 8}}), QString{sample::order});
    const standin::Received firm = service.last("InsertBusinessCase");
    EXPECT_EQ(firm.attribute("Zur:CustomerAgreement", "Count"), "2");
    // Compared with the time stamp of the same request, so the check needs no fixed time.
    EXPECT_EQ(firm.attribute("Zur:CustomerAgreementSet", "AgreementVersion"),
              firm.attribute("Zur:InsertBusinessCase", "TimeStamp"))
        << "a firm grants both, now";

    service.clear_received();
    // When holder and car are both missing the answer is -98. -97 is left for a row that has a
    // holder but no car.
    const struct {
        const char* name;
        Record changes;
        int ErrCode;
    } refusals[] = {
        {"no holder, no car", {{"CustId", 0}, {"vin", ""}}, -98},
        {"no car", {{"vin", ""}}, -97},
    };
    for (const auto& each : refusals) {
        const auto refused = sent<_insertbussinescase>("3", record(each.changes), QString{sample::order});
        EXPECT_EQ(refused->ErrCode, each.ErrCode) << each.name;
        EXPECT_FALSE(refused->Odeslani_OK);
    }
    auto numbered = _insertbussinescase::create(*station);
    // The record is valid here, so the refusal can only come from the numeric key. As with version
    // 2, it shows in DO's return value and not in ErrCode.
    numbered->TypeOrder = "3";
    numbered->XML = record({});
    EXPECT_FALSE(numbered->DO(12)) << "an order's key is its number";
    EXPECT_EQ(numbered->ErrCode, 0);
    EXPECT_TRUE(service.received().empty());
}

TEST_F(CaseWindows, TheVersion1DeletionNeedsAnIdentifiedCarAndCountsThatFailureAsAnAttempt)
{
    // carid is 0 in every record made here, so the VIN is the only thing left that can identify
    // the car.
    const auto record = [](const QString& vin) {
        return row_document(
            "c_UCL",
            {{"z_id", 1}, {"v_id", 1}, {"vin", vin}, {"carid", 0}, {"CustId", 0}, {"LocOrdId", 1}, {"LocOrdIdRow", 7}});
    };
    const auto unidentified = sent<_deletebussinescase>("3", record(""), QString{sample::order});
    EXPECT_EQ(unidentified->ErrCode, -97) << "-99 would never count, and would block its order";
    EXPECT_EQ(unidentified->ErrMessage, "Není identifikováno vozidlo");
    EXPECT_TRUE(service.received().empty());

    const auto deleted = sent<_deletebussinescase>("3", record(sample::customers_car.vin), QString{sample::order});
    const standin::Received request = service.last("DeleteBusinessCase");
    // The version 1 deletion sends AMatch as true, where the insert of the same version sends
    // false.
    EXPECT_EQ(request.attribute("Zur:AMatch", "Val"), "true");
    // A carid of 0 goes out as an empty CarId, not as the number, and the VIN stands for the car.
    EXPECT_EQ(request.attribute("Zur:BusinessCase", "CarId"), "");
    EXPECT_EQ(request.attribute("Zur:BusinessCase", "LocalOrderIdRow"), "7");
    EXPECT_EQ(deleted->ZUR_CustID, 0);
}

TEST_F(CaseWindows, ADeletionByTheCasesIdHandsTheIdBackOnlyWhenDone)
{
    service.script("DeleteBusinessCase2", Response::empty());
    // This window takes the order number from CZAK and the bare case id from XML, and DO gets an
    // empty key. sent() has no way to set CZAK, so the window is filled by hand.
    auto window = _deletebussinescase_2x::create(*station);
    window->Automat = true;
    window->TypeOrder = "11";
    window->CZAK = "Z1";
    window->XML = "12";
    window->DO({});
    EXPECT_TRUE(window->Odeslani_OK) << "an empty reply is a deletion without an error";
    EXPECT_EQ(window->ZUR_BCI, 12);
    const standin::Received request = service.last("DeleteBusinessCase2");
    EXPECT_EQ(request.attribute("Zur:BusinessCase", "BusinessCaseId"), "12");
    EXPECT_FALSE(request.body.contains("CDATA")) << "the document travels escaped";

    service.script("DeleteBusinessCase2",
                   Response::records(R"(<Zur:DeleteBusinessCase2Set Number="0" ErrCode="-118" ErrMessage="x"/>)"));
    auto refused = _deletebussinescase_2x::create(*station);
    refused->Automat = true;
    refused->TypeOrder = "3";
    refused->XML = "13";
    refused->DO({});
    EXPECT_FALSE(refused->Odeslani_OK);
    // The id 13 went in through XML but must not come back in ZUR_BCI, since a value there would
    // tell the caller that the case was deleted.
    EXPECT_EQ(refused->ZUR_BCI, 0);
}

} // namespace
} // namespace zur
