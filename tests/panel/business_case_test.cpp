/*
 * Follows a business case from the hook that reports it, through the row it leaves in the queue,
 * to the window that sends it and back to the outcome written in that row. The panel and the queue
 * table are real, while the windows are functions that record the order and return answer. A test
 * either calls a hook, which queues the case and tries to send it at once, or puts a row in the
 * queue and calls resend. In a row, isOK closes it, Poradi counts its attempts and AddParam keeps
 * its payload.
 */
#include "businesscase/business_case.h"
#include "panel/business_case_senders.h"
#include "panel/host_panel.h"
#include "platform/tables/row_document.h"
#include "tests/businesscase/sample_fixture.h"
#include "tests/support/table_damage.h"

namespace zur {
namespace {

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

/// The sample dealer's host panel, whose business-case windows are scripted: each records what it was given and
/// answers what the test says.
class BusinessCases : public SampleTest {
protected:
    BusinessCases() : panel{zur_info::create(*workstation)}
    {
        // A fatal assertion cannot be used in a constructor, so a missing panel is reported by
        // throwing.
        if (!panel)
            throw Error{errors::unexpected, "no panel"};
        // Makes the window function of one family. It reads answer when it is called, so a test
        // may change answer between two sends.
        const auto scripted = [this](const char* family) {
            return [this, family](Workstation&, const CaseOrder& order) {
                orders.push_back({family, order});
                return std::optional{answer};
            };
        };
        // The functions are assigned by position, so a swap here would record orders under the
        // wrong family.
        panel->case_windows = {scripted("insert2"), scripted("delete2"), scripted("insert1"), scripted("delete1")};
    }
    // The panel is owned here and is deleted before the base fixture, with whose workstation it
    // was created.
    ~BusinessCases() override { delete panel; }

    Table queue() const { return table(standin::table_paths::queue); }

    /// Sends the row as the runner does, from what the queue holds.
    void resend(int recno)
    {
        const TableRow row = queue().row(recno);
        // send_row is given just the code, so everything else about the row travels in the panel's
        // members. They are cleared first so that nothing of an earlier send is left, and cleared
        // again at the end so that this row does not leak into the next hook.
        panel->_after_reset_param_all();
        panel->Automat = true;
        panel->Radek = recno;
        panel->Sluzba = row["Sluzba"].trimmed();
        panel->Z_ID = row["Z_ID"].integer();
        panel->V_ID = row["V_ID"].integer();
        panel->CZAK = row["CZAK"].trimmed();
        panel->ID_DOkl = row["ID_DOkl"].integer();
        panel->CESTA_DATA = row["cesta_dat"].trimmed();
        // The row's code must be among the panel's codes, because the result of the search is
        // dereferenced.
        panel->send_row(*find_code(panel->codes, panel->Sluzba));
        panel->Automat = false;
        panel->_after_reset_param_all();
    }

    /// A row as a hook would have left it, not yet sent.
    int queued(const QString& code, const QString& CZAK) const
    {
        // Returns the record number, which the tests pass to resend, update or the damage helpers.
        // The ids and the payload are not set, so a first send has to build them.
        return queue().append({{"Sluzba", code}, {"CZAK", CZAK}, {"DT_ADD", DateTime{2024, 7, 1, 9, 0, 0}}});
    }

    struct Order {
        QString family;
        CaseOrder order;
    };

    zur_info* panel = nullptr;
    // A send succeeds unless the test says otherwise.
    CaseOutcome answer{.Odeslani_OK = true};
    std::vector<Order> orders;
};

TEST_F(BusinessCases, AClosedOrderIsDescribedOnceAndEveryAttemptSendsTheStoredPayload)
{
    // A failed send leaves the row open, so that the same row can be sent again further down.
    answer = {.ErrCode = -1, .ErrMessage = "Chyba spojení"};
    // The spaces are trimmed on the way: the window gets the key Z1.
    panel->_after_close_order(" Z1 ");

    ASSERT_EQ(queue().count(), 1);
    const TableRow first = queue().row(1);
    EXPECT_EQ(first["Sluzba"], Value{"I23"});
    EXPECT_FALSE(first["isOK"].logical());
    EXPECT_EQ(first["Poradi"], Value{1});
    EXPECT_EQ(first["ErrorMess"], Value{"Chyba spojení"});
    EXPECT_EQ(first["V_ID"], Value{standin::sample::car});
    EXPECT_EQ(first["Z_ID"], Value{standin::sample::customer});
    const QString payload = first["AddParam"].text();
    const std::unique_ptr<ObjectManager> serialiser = dunel->object_manager();
    // Turns the stored text back into an object. It must stop on failure, because oObject is used
    // next.
    ASSERT_EQ(serialiser->_xml2object(payload), 1) << serialiser->cErrorMessage.toStdString();
    EXPECT_EQ((*serialiser->oObject)["LocalOrderIdRow"], Value{1}) << "the host's own case of the order";

    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].family, "insert2");
    EXPECT_EQ(orders[0].order.TypeOrder, "3");
    EXPECT_EQ(orders[0].order.XML, payload);
    EXPECT_EQ(orders[0].order.key, Value{"Z1"});
    EXPECT_TRUE(orders[0].order.Automat);

    // The brand module cannot be made any more: a stored payload needs none.
    dunel->faults.set("fep_zur_016_2", Fault::nothing);
    // Success brings three ids: the one in ZUR_BCI goes to the row's ID_DOkl, the one in ZUR_CarID
    // to the field of that name.
    answer = {.Odeslani_OK = true, .ZUR_CustID = 5501, .ZUR_CarID = 7001, .ZUR_BCI = 880042};
    resend(1);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].order.XML, payload);
    const TableRow sent = queue().row(1);
    EXPECT_TRUE(sent["isOK"].logical());
    EXPECT_EQ(sent["ID_DOkl"], Value{880042}) << "the ZUR business-case id";
    EXPECT_EQ(sent["ZUR_CarID"], Value{7001});
}

TEST_F(BusinessCases, OnInterfaceVersion1AnOrderAndAnInvoiceTravelAsFlatRecords)
{
    // Must come before the hooks, since the code depends on it: the same order that was queued as
    // I23 becomes IB3.
    panel->Parametry->p_flags = 0;
    panel->_after_close_order("Z1");
    panel->_after_close_newcar(standin::sample::invoice);

    const TableRow order = queue().row(1);
    EXPECT_EQ(order["Sluzba"], Value{"IB3"});
    EXPECT_TRUE(order["isOK"].logical());
    // A text that is not a flat record gives no value, hence the assertion before its fields are
    // read.
    const std::optional<Record> record = read_row_document(order["AddParam"].text());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size(), 23);
    EXPECT_EQ((*record)["SubId"], Value{standin::sample::dealer_code});

    // The sale has no text key on this version, so its document number in ID_DOkl is what
    // identifies it. The window gets that number as the key, while the order above went by its
    // text Z1.
    const TableRow sale = queue().row(2);
    EXPECT_EQ(sale["Sluzba"], Value{"IB0"});
    EXPECT_EQ(sale["CZAK"], Value{""});
    EXPECT_EQ(sale["ID_DOkl"], Value{standin::sample::invoice}) << "the document, not a ZUR id";
    EXPECT_EQ(sale["V_ID"], Value{standin::sample::new_car});
    EXPECT_EQ((*read_row_document(sale["AddParam"].text()))["LocOrdId"], Value{"800000123"});

    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].family, "insert1");
    EXPECT_EQ(orders[0].order.key, Value{"Z1"});
    EXPECT_EQ(orders[1].family, "insert1");
    EXPECT_EQ(orders[1].order.TypeOrder, "0");
    EXPECT_EQ(orders[1].order.key, Value{standin::sample::invoice});
}

TEST_F(BusinessCases, ZursAnswersThatTheCaseExistsOrIsGoneCountAsSuccessForTheirOwnKind)
{
    // An insertion is closed by -119 and a deletion by -117 or -118. With -118 and -119 the other
    // way round, the row stays open and one attempt is counted. With -99 it stays open and no
    // attempt is counted.
    const struct {
        const char* code;
        qint64 ErrCode;
        bool done;
        int Poradi;
    } cases[] = {
        {"I23", -119, true, 1},  {"D23", -117, true, 1},  {"D23", -118, true, 1},
        {"I23", -118, false, 1}, {"D23", -119, false, 1}, {"I23", -99, false, 0},
    };
    for (const auto& [code, ErrCode, done, Poradi] : cases) {
        SCOPED_TRACE(QString{"%1 %2"}.arg(code).arg(ErrCode).toStdString());
        // The rows get the keys Z1 to Z6. The refused ones stay open, and under a shared key they
        // would hold back the rows after them.
        const int row = queued(code, QString{"Z%1"}.arg(queue().count() + 1));
        // The order Z1 is the only one that the brand module knows; the number only keeps the rows apart.
        queue().update(row, {{"AddParam", "<stored/>"}});
        answer = {.ErrCode = ErrCode, .ErrMessage = "ZUR"};
        resend(row);
        EXPECT_EQ(queue().row(row)["isOK"].logical(), done);
        EXPECT_EQ(queue().row(row)["Poradi"], Value{Poradi});
        // The answer brings no business-case id, so the field stays 0 even where the row is
        // closed.
        EXPECT_EQ(queue().row(row)["ID_DOkl"], Value{0});
    }
}

TEST_F(BusinessCases, AnOpenEarlierRowOfTheCaseHoldsTheNextBackAndNeverTheReverse)
{
    // Open and earlier in the queue, which is what holds back the deletion of the same order.
    const int earlier = queued("I23", "Z1");
    // The hook adds the deletion as row 2 and then stops short of sending it.
    panel->_after_delete_order("Z1");
    EXPECT_THAT(user.box_texts(), ElementsAre("DBC nebude odesláno"));
    EXPECT_TRUE(orders.empty());
    const TableRow held = queue().row(2);
    EXPECT_EQ(held["Sluzba"], Value{"D23"});
    EXPECT_FALSE(held["isOK"].logical());
    EXPECT_EQ(held["Poradi"], Value{0}) << "no attempt is counted";
    // The payload is made before the earlier rows are looked at, so a held row already has what a
    // later send needs.
    EXPECT_FALSE(held["AddParam"].empty()) << "the payload is kept";
    EXPECT_TRUE(held["lastcom"].empty()) << "and no error";

    // The earlier row is not held back by the later one.
    resend(earlier);
    EXPECT_TRUE(queue().row(earlier)["isOK"].logical());
    // One order in all: sending the sale does not send the waiting deletion along with it.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].family, "insert2");

    // Nor does a row that has been given up.
    queue().update(2, {{"isOK", true}, {"Poradi", 20}});
    // Row 2, the deletion, was open until the line above closed it. It no longer stands in the
    // way, and the new order goes out as row 3.
    panel->_after_close_order("Z1");
    EXPECT_TRUE(queue().row(3)["isOK"].logical());
}

TEST_F(BusinessCases, ARowThatCannotBeReadLetsNoRowOfACaseOvertakeAnEarlierOne)
{
    queued("UCL", ""); // its finish flag cannot be read
    // This open sale is what must hold the deletion back. It stands after the damaged row, so a
    // search that gave up at row 1 would miss it.
    queued("I23", "Z1");
    damage_value(queue().path(), 1, "isOK");
    panel->_after_delete_order("Z1");
    EXPECT_THAT(user.box_texts(), ElementsAre("DBC nebude odesláno"));
    EXPECT_TRUE(orders.empty()) << "the deletion must not overtake the sale";
}

TEST_F(BusinessCases, AnEarlierRowOfTheCaseOfUnknownStateHoldsTheNextBack)
{
    // Each kind of damage hides whether the sale is finished or even still there. A row in such
    // doubt is treated as open.
    const std::pair<const char*, std::function<void(int)>> damages[] = {
        {"a finish flag that cannot be read", [this](int recno) { damage_value(queue().path(), recno, "isOK"); }},
        {"a deletion mark X", [this](int recno) { damage_mark(queue().path(), recno, 'X'); }},
    };
    const QString path = queue().path();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // A new table for each damage, so that a row from the round before cannot be what holds
        // the deletion back.
        create_table_file(path, queue_layout);
        // The new table is empty, so the sale is row 1 and that is the row damaged.
        damage(queued("I23", "Z1"));
        // Box texts add up over the rounds; the count taken before the hook marks where the new
        // ones begin.
        const qsizetype told = user.box_texts().size();
        panel->_after_delete_order("Z1");
        EXPECT_EQ(user.box_texts().mid(told), QStringList{"DBC nebude odesláno"});
        EXPECT_TRUE(orders.empty()) << "the deletion must not overtake the sale";
    }
}

TEST_F(BusinessCases, ACounterSaleWaitsOnlyBehindAnEarlierRowOfTheOppositeCode)
{
    // Failing sends leave both sales open, without which the deletion below would have nothing to
    // wait for.
    answer = {.ErrCode = -1, .ErrMessage = "Chyba spojení"};
    panel->_after_close_sell_parts(standin::sample::receipt);
    // The first sale is still open, yet this one is sent: an earlier row of the same code does not
    // hold a counter sale back.
    panel->_after_close_sell_parts(standin::sample::receipt);
    EXPECT_EQ(orders.size(), 2u) << "a repeated sale goes at once";
    EXPECT_THAT(user.box_texts(), IsEmpty());

    // The code is now the opposite one, so the open sales count. The deletion becomes row 3 and no
    // third window call follows.
    panel->_after_delete_sell_parts(standin::sample::receipt);
    EXPECT_THAT(user.box_texts(), ElementsAre("DBC nebude odesláno"));
    EXPECT_EQ(orders.size(), 2u) << "the deletion must not overtake the sale";
    EXPECT_EQ(queue().row(3)["Poradi"], Value{0});
    // Though held, the row has its payload: a flat record that names no car.
    const std::optional<Record> deletion = read_row_document(queue().row(3)["AddParam"].text());
    ASSERT_TRUE(deletion);
    EXPECT_FALSE(deletion->has("carid"));
    EXPECT_EQ((*deletion)["OrgID"], Value{standin::sample::dealer_code});
}

TEST_F(BusinessCases, AUsedCarSaleQueuesTheAssignmentOfTheCarAndOnInterfaceVersion1NothingIsSent)
{
    // With Vyvolej_ACC set, the answer asks for a follow-up, which the hook adds to the queue as a
    // row of its own.
    answer = {.Odeslani_OK = true, .Vyvolej_ACC = true};
    panel->_after_close_used_car("B24031", "");
    ASSERT_EQ(queue().count(), 2);
    EXPECT_TRUE(queue().row(1)["isOK"].logical());
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].order.TypeOrder, "11");
    const TableRow assignment = queue().row(2);
    EXPECT_EQ(assignment["Sluzba"], Value{"ACC"});
    EXPECT_EQ(assignment["V_ID"], Value{standin::sample::used_car});
    EXPECT_EQ(assignment["Z_ID"], Value{0});
    EXPECT_TRUE(assignment["AddParam"].empty()) << "not the sale's payload";
    EXPECT_FALSE(assignment["isOK"].logical()) << "the runner sends it later";

    // Already in ZUR: done, and nothing to assign.
    answer = {.ErrCode = -119, .Vyvolej_ACC = false};
    // The rental becomes row 3 and is closed by -119. A fourth row would mean that an assignment
    // had been queued after all.
    panel->_after_close_rent_car("P240063");
    EXPECT_EQ(queue().count(), 3);
    EXPECT_TRUE(queue().row(3)["isOK"].logical());

    // On interface version 1 the same sale is closed without a window call, so orders stays at the
    // two made above.
    panel->Parametry->p_flags = 0;
    panel->_after_close_used_car("B24031");
    EXPECT_TRUE(queue().row(4)["isOK"].logical());
    EXPECT_EQ(orders.size(), 2u) << "closed unsent";
}

TEST_F(BusinessCases, ACaseThatCannotBeDescribedIsAFailedAttemptWithTheBuildersReason)
{
    // The hooks differ in name and argument, so each is wrapped to take the panel and a text key.
    // The credit note's hook wants a number, and its key 2301 is converted on the way.
    const auto close_order = [](PanelBase& panel, const QString& key) { panel._after_close_order(key); };
    const auto sell_parts = [](PanelBase& panel, const QString& key) { panel._after_close_sell_parts(key); };
    const auto rent_car = [](PanelBase& panel, const QString& key) { panel._after_close_rent_car(key); };
    const auto credit_note = [](PanelBase& panel, const QString& key) { panel._after_delete_newcar(key.toLongLong()); };
    // Gives the credit note a document to find, so that its build gets past the lookup and fails
    // later, at the customer card.
    table(standin::table_paths::showroom_documents)
        .append({{"evdo_id", 2301},
                 {"OPERACE", "FD"},
                 {"Car_ID", standin::sample::stock_car},
                 {"Cara_id", standin::sample::archived_car},
                 {"Z_ID", standin::sample::customer},
                 {"skl_id", 1}});
    // The code tells where the description failed: -91 at the brand module, -92 at finding or
    // building the case, -93 at writing the XML and -94 at the serialiser. An empty fault means
    // that the key alone causes the failure.
    const struct {
        const char* fault;
        std::function<void(PanelBase&, const QString&)> hook;
        const char* key;
        qint64 ErrorCode;
        const char* ErrorMess;
    } cases[] = {
        {"fep_zur_016_2", close_order, "Z1", -91, "Nenačten objekt zakázky"},
        {"", close_order, "Z404", -92, "Zakázka Z404 nenalezena"},
        {"object_manager", close_order, "Z1", -94, "VARTYPE(loM)#'O'"},
        {"_object2xml", sell_parts, standin::sample::receipt, -93, "Objekt nelze převést do XML"},
        {"", rent_car, "F_999", -92, "NOT FOUND F_999"},
        // A credit note whose build failed without a message says how far it came.
        {"zakaznik_karta", credit_note, "2301", -92, "SEEK"},
    };
    for (const auto& [fault, hook, key, ErrorCode, ErrorMess] : cases) {
        SCOPED_TRACE(key);
        // A new queue puts each case's row at number 1. It also removes the open row of the round
        // before, which matters because Z1 is used more than once.
        create_table_file(join_path(installation().data_root(), standin::table_paths::queue),
                          standin::data_tables()[0].layout);
        if (*fault)
            dunel->faults.set(fault, Fault::nothing);
        hook(*panel, key);
        // The fault is taken back at once, or the next case would fail for this one's reason.
        if (*fault)
            dunel->faults.set(fault, Fault::none);
        const TableRow row = queue().row(1);
        EXPECT_FALSE(row["isOK"].logical());
        EXPECT_EQ(row["Poradi"], Value{1});
        EXPECT_EQ(row["ErrorCode"], Value{ErrorCode});
        EXPECT_EQ(row["ErrorMess"], Value{ErrorMess});
        EXPECT_TRUE(orders.empty()) << "nothing is sent";
    }
}

TEST_F(BusinessCases, WithoutASerialiserTheAttemptFailsAtOnceAndStoresNothingOfTheCase)
{
    // An earlier open row would hold a described case back; a case that could not be serialised for want of a
    // serialiser is a failed attempt all the same.
    queued("I23", "Z1");
    dunel->faults.set("object_manager", Fault::nothing);
    panel->_after_close_order("Z1");
    dunel->faults.set("object_manager", Fault::none);
    // This box would mean that the row was held back behind the first one, and then no attempt
    // would have been counted.
    EXPECT_THAT(user.box_texts(), testing::Not(testing::Contains("IBC nebude odesláno")));
    const TableRow row = queue().row(2);
    EXPECT_EQ(row["ErrorCode"], Value{-94});
    EXPECT_EQ(row["Poradi"], Value{1});
    // The order Z1 has a car and a customer, but without a serialiser neither id reaches the row.
    EXPECT_EQ(row["V_ID"], Value{0});
    EXPECT_EQ(row["Z_ID"], Value{0});
    EXPECT_TRUE(orders.empty());
}

TEST_F(BusinessCases, TheRunnersSnapshotShowsWhatTheFirstAttemptStoredAndRecorded)
{
    // The row starts with a code, a key and a time. The ids and the payload checked below can come
    // only from the attempt.
    const int row = queued("I13", "P240063");
    ASSERT_TRUE(panel->use_zur());
    // Taken before the send, with a filter that accepts each row, and between use_zur and
    // close_zur.
    OpenTable snapshot = panel->take_snapshot([](const TableRow&) { return true; }, false);
    panel->close_zur();
    answer = {.ErrCode = -1, .ErrMessage = "Chyba spojení"};
    resend(row);

    // The snapshot is not taken again after the send, so what it shows now was written into it
    // during the attempt.
    const TableRow seen = snapshot.row();
    EXPECT_EQ(seen["V_ID"], Value{standin::sample::rental_car});
    EXPECT_EQ(seen["Z_ID"], Value{standin::sample::customer});
    EXPECT_EQ(seen["AddParam"].text(), queue().row(row)["AddParam"].text());
    EXPECT_EQ(seen["Poradi"], Value{1}) << "the failure reached the snapshot's row too";
    EXPECT_EQ(seen["ErrorMess"], Value{"Chyba spojení"});
}

TEST_F(BusinessCases, ANewCarThatZurCannotSellYetHasItsLocationUpdatedAndStaysOpen)
{
    // The refusal -122 does not end the attempt there: it sets off an update of the car's location
    // first.
    answer = {.ErrCode = -122, .ErrMessage = "Vůz nelze prodat", .VIN = standin::sample::new_car_vin};
    panel->_after_close_newcar(standin::sample::invoice);
    const TableRow row = queue().row(1);
    EXPECT_FALSE(row["isOK"].logical());
    EXPECT_EQ(row["Poradi"], Value{1});
    // The update went for the car; with no ZUR to answer it, its own failure is what the row records.
    EXPECT_THAT(user.windows(), ElementsAre("_updatecarlocation", "frmkomunik016"));
    EXPECT_EQ(row["ErrorCode"], Value{1429});
}

TEST_F(BusinessCases, UntilItsWindowExistsACodeCannotBeSentAndAnEmptyKeyQueuesNothing)
{
    // Takes all the window functions away. The row is queued all the same, and having no sender
    // counts as one failed attempt.
    panel->case_windows = {};
    panel->_after_close_newcar(standin::sample::invoice);
    const TableRow row = queue().row(1);
    EXPECT_EQ(row["Sluzba"], Value{"I20"});
    // Here the invoice does get a text key, where the row of interface version 1 leaves CZAK
    // empty.
    EXPECT_EQ(row["CZAK"], Value{"I_2207"});
    EXPECT_EQ(row["Poradi"], Value{1});
    EXPECT_EQ(row["ErrorMess"], Value{"Služba I20 nemá odesílací metodu"});

    // A blank text, a zero and an empty text each end the hook before a row is made, so the count
    // stays at the one row from above.
    panel->_after_close_order(" ");
    panel->_after_close_newcar(0);
    panel->_after_delete_rent_car("", "C:\\Remintar\\data");
    EXPECT_EQ(queue().count(), 1);
}

} // namespace
} // namespace zur
