// A queue table as another program, a faulty copy or a full disk leaves it: a hook and a run of the queue against the
// stand-in ZUR send only what the queue can record, and one damaged row holds back no other.

#include "tests/panel/panel_fixture.h"
#include "tests/support/table_damage.h"

namespace zur {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr auto unwritten = "Požadavek na odeslání do ZUR se nepodařilo zapsat\n";
/// The table layer's refusal of a table with another program's index file.
constexpr auto foreign_index = "nelze zapisovat: má indexový soubor jiného programu, který by zastaral";

class DamagedQueue : public PanelTest {
protected:
    DamagedQueue() { mount(); }

    static QString vin(int car) { return QString{"TMBJJ7NE8L01234%1"}.arg(car, 2, 10, QChar{'0'}); }
    static CarLocation location(int car)
    {
        return {.v_id = car, .VIN = vin(car), .carid = 7000 + car, .bidnew = 260, .countrynew = "CZE", .actionid = 1};
    }

    /// The field as a faulty copy leaves it: a byte of its name turned, or its type letter one that we do not know.
    void damage_name(const QString& field) const
    {
        const qint64 at = descriptor_of(queue_path(), field);
        patch(queue_path(), at, QByteArray(1, static_cast<char>(read_file(queue_path())[at] ^ 0x01)));
    }
    void damage_type(const QString& field) const { patch(queue_path(), descriptor_of(queue_path(), field) + 11, "B"); }

    /// Another program's mark in the header: it keeps an index file beside the table.
    void mark_foreign_index() const
    {
        patch(queue_path(), 28, QByteArray(1, static_cast<char>(read_file(queue_path())[28] | 0x01)));
    }

    QString memo_path() const { return queue_path().chopped(3) + "FPT"; }

    /// The VINs of the location updates that reached ZUR.
    QStringList sent() const
    {
        QStringList vins;
        for (const standin::Received& request : service.received("UpdateCarLocation"))
            vins << request.attribute("Zur:UpdateCarLocationSet", "VIN");
        return vins;
    }
};

TEST_F(DamagedQueue, SendsOnlyWhatItCanRecordAndTellsWhatItCannot)
{
    /// Attempts, finish flag and error code of a row.
    using State = std::tuple<qint64, bool, qint64>;
    struct Case {
        const char* name;
        /// Done to the queue, in which cars 1 and 2 wait to be sent.
        std::function<void()> damage;
        /// Of the hook's car 3, then of a run of the queue.
        QStringList sent;
        /// What each message box says below its first line, in order.
        std::vector<std::vector<QString>> told;
        /// Of each row afterwards; none when the queue files are to stay as the damage left them.
        std::vector<State> rows;
    };
    // Without a field that writing, closing or failing a row uses, by a name that a faulty copy has changed.
    const auto missing = [this](const char* field) -> Case {
        return {field, [this, field] { damage_name(field); }, {}, {{field}, {field}}, {}};
    };
    std::vector<Case> cases = {
        {"another program's index", [this] { mark_foreign_index(); }, {}, {{foreign_index}, {foreign_index}}, {}},
        {"another program's index, marked while ZUR takes the hook's row",
         [this] {
             service.set_hook([this](const standin::Received&) -> std::optional<standin::Response> {
                 mark_foreign_index();
                 return std::nullopt;
             });
         },
         {vin(3)},
         {{"Záznam 3", foreign_index}, {foreign_index}},
         {{0, false, 0}, {0, false, 0}, {0, false, 0}}},
        {"a field of an unknown type", [this] { damage_type("ZUR_CarID"); }, {}, {{"ZUR_CarID"}, {"ZUR_CarID"}}, {}},
        {"a payload whose memo block claims more than the file holds",
         [this] { patch(memo_path(), 8 * 64 + 4, QByteArray::fromHex("7fffffff")); },
         {vin(3), vin(2)},
         {},
         {{1, false, errors::table_damaged}, {1, true, 0}, {1, true, 0}}},
    };
    for (const char* field : {"lastcom", "dt_OK", "Uz_OK", "ZUR_CustID", "ZUR_CarID", "Poradi", "isOK"})
        cases.push_back(missing(field));

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        create_table_file(queue_path(), queue_layout);
        for (const int car : {1, 2})
            queued("UCL", {{"V_ID", car}, {"AddParam", location_payload(location(car), clock.today())}});
        each.damage();
        const QByteArray table = read_file(queue_path());
        const QByteArray memos = read_file(memo_path());
        const std::optional<Error> unreadable = guarded([&] { static_cast<void>(queue().row(1)["AddParam"].text()); });
        service.clear_received();
        clock.advance(1h); // so that the stamp lets the run go
        TestUser here;

        panel_->_after_change_location(location(3));
        tick_until_check();

        service.set_hook({});
        EXPECT_EQ(sent(), each.sent);
        EXPECT_EQ(here.boxes().size(), each.told.size()) << testing::PrintToString(here.boxes());
        for (std::size_t box = 0; box < std::min(each.told.size(), here.boxes().size()); ++box) {
            const Message& message = here.boxes()[box];
            EXPECT_THAT(message.text.toStdString(), StartsWith(unwritten));
            for (const QString& part : each.told[box])
                EXPECT_THAT(message.text.toStdString(), HasSubstr(part.toStdString()));
            EXPECT_EQ(message, (Message{message.text, Icon::stop, "ZUR", 5s}));
        }
        if (each.rows.empty()) {
            EXPECT_TRUE(read_file(queue_path()) == table && read_file(memo_path()) == memos) << "nothing written";
            continue;
        }
        const Table rows = queue();
        EXPECT_EQ(rows.count(), static_cast<int>(each.rows.size()));
        for (int recno = 1; recno <= std::min(rows.count(), static_cast<int>(each.rows.size())); ++recno) {
            const TableRow row = rows.row(recno);
            EXPECT_EQ((State{row["Poradi"].integer(), row["isOK"].logical(), row["ErrorCode"].integer()}),
                      each.rows[recno - 1])
                << recno;
        }
        if (unreadable) {
            EXPECT_EQ(rows.row(1)["ErrorMess"].trimmed(), unreadable->message.left(254).trimmed())
                << "failed with what the table layer raised";
        }
    }
}

TEST_F(DamagedQueue, AQueueThatTheHostsInstallationMadeInItsOwnWayIsNotRefused)
{
    const auto made = [](const std::function<std::optional<Field>(Field)>& change) {
        std::vector<Field> fields;
        for (const Field& field : queue_layout.fields()) {
            if (std::optional<Field> changed = change(field))
                fields.push_back(*changed);
        }
        return Layout{fields};
    };
    const std::pair<const char*, Layout> cases[] = {
        {"names in capitals", made([](Field field) -> std::optional<Field> {
             field.name = field.name.toUpper();
             return field;
         })},
        {"the message a long text, the numbers integers or of other widths",
         made([](const Field& field) -> std::optional<Field> {
             if (field.name == "ErrorMess")
                 return memo(field.name);
             if (field.type == FieldType::numeric)
                 return field.name.startsWith("U") ? numeric(field.name, 13, 2) : integer(field.name);
             return field;
         })},
        {"without the data folder",
         made([](const Field& field) { return field.name == "cesta_dat" ? std::nullopt : std::optional{field}; })},
    };
    for (const auto& [name, layout] : cases) {
        SCOPED_TRACE(name);
        remove_file(queue_path());
        create_table_file(queue_path(), layout);
        service.clear_received();
        TestUser here;

        panel_->_after_change_location(location(3));

        EXPECT_EQ(sent(), QStringList{vin(3)});
        EXPECT_THAT(here.boxes(), testing::IsEmpty());
        const TableRow row = queue().row(1);
        EXPECT_TRUE(row["isOK"].logical());
        EXPECT_EQ(row["Poradi"].integer(), 1);
        EXPECT_EQ(row["Uz_OK"].integer(), 7);
    }
}

TEST_F(DamagedQueue, ARowWhoseValuesCannotBeReadHoldsNoOtherBack)
{
    // An update of car 1 whose vehicle id cannot be read, a cancel of car 2 behind it, and an order case whose finish
    // flag cannot be read.
    queued("UCL", {{"V_ID", 1}, {"AddParam", location_payload(location(1), clock.today())}});
    queued("CCL", {{"V_ID", 2}, {"AddParam", location_payload(location(2), clock.today())}});
    queued("IB3", {{"CZAK", "Z2024/7"}});
    damage_value(queue_path(), 1, "V_ID");
    damage_value(queue_path(), 3, "isOK");
    clock.advance(1h);
    TestUser here;

    tick_until_check();

    QStringList cancelled;
    for (const standin::Received& request : service.received("CancelUpdateCarLocation"))
        cancelled << request.attribute("Zur:CancelUpdateCarLocationSet", "VIN");
    EXPECT_THAT(cancelled, testing::ElementsAre(vin(2)));
    EXPECT_TRUE(queue().row(2)["isOK"].logical());
    ASSERT_EQ(here.boxes().size(), 1U);
    EXPECT_THAT(here.boxes()[0].text.toStdString(), StartsWith(unwritten));
    EXPECT_THAT(here.boxes()[0].text.toStdString(), HasSubstr("Záznam 1: "));
    EXPECT_THAT(here.boxes()[0].text.toStdString(), HasSubstr("Záznam 3: "));

    // The next event of that order is queued all the same.
    panel_->_after_reset_param_all();
    panel_->Sluzba = "DB3";
    panel_->CZAK = "Z2024/7";
    EXPECT_TRUE(panel_->write_record()) << testing::PrintToString(panel_->ErrInser);
    EXPECT_EQ(queue().count(), 4);
}

} // namespace
} // namespace zur
