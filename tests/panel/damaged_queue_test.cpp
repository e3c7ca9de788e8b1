// A queue table as another program, a faulty copy or a full disk leaves it: a hook and a run of the queue against the
// stand-in ZUR send only what the queue can record, and one damaged row holds back no other.

#include "tests/panel/panel_fixture.h"
#include "tests/platform/tables/other_process.h"
#include "tests/support/table_damage.h"
#include "tests/support/unprivileged.h"

#include <sys/stat.h>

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

    /// The record count in the header.
    void count_in_header(quint32 count) const
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian(count, bytes.data());
        patch(queue_path(), 4, bytes);
    }

    /// The queue with its rows as they are, made again by a program whose field is of this width. What does not fit
    /// is cut, as that program cuts it.
    void narrowed(const QString& name, int width) const
    {
        const std::vector<Record> rows = queue().records();
        std::vector<Field> fields = queue_layout.fields();
        for (Field& field : fields) {
            if (field.name == name)
                field.width = width;
        }
        remove_file(memo_path());
        remove_file(queue_path());
        const Table made = create_table_file(queue_path(), Layout{fields});
        for (Record row : rows) {
            if (name == u"Sluzba")
                row.set("Sluzba", row["Sluzba"].text().left(width));
            made.append(row);
        }
    }

    /// The bytes of a file, none when it is missing.
    static QByteArray contents(const QString& path) { return file_exists(path) ? read_file(path) : QByteArray{}; }

    /// The message of a header that counts `count` records of a file that holds `held`.
    QString miscounted(int count, int held) const
    {
        return "Soubor " + queue_path() + " je poškozen: hlavička udává počet záznamů " + QString::number(count) +
               ", ale soubor o velikosti " + QString::number(contents(queue_path()).size()) + " bajtů jich obsahuje " +
               QString::number(held);
    }
    QString too_narrow(const QString& field, const QString& value) const
    {
        return "Pole " + field + " v tabulce " + queue_path() + " je příliš úzké pro hodnotu " + value;
    }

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
    /// Of a row whose state cannot be read.
    const State unreadable_row{-1, false, -1};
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
        /// In place of the move of car 3.
        std::function<void()> hook = {};
        /// What the hook's box and the run's say below their first line, when it depends on what the damage left.
        std::function<QString()> why = {};
    };
    // Without a field that writing, closing or failing a row uses, by a name that a faulty copy has changed.
    const auto missing = [this](const char* field) -> Case {
        return {field, [this, field] { damage_name(field); }, {}, {{field}, {field}}, {}};
    };
    // The queue cannot be opened, or its rows could not be recorded: the hook and the run say why, and send nothing.
    const auto refused = [](const char* name, std::function<void()> damage, std::function<QString()> why) {
        return Case{name, std::move(damage), {}, {}, {}, {}, std::move(why)};
    };
    // Another process holds the queue for itself until the case is over.
    std::unique_ptr<OtherProcess> holder;
    const auto held = [&holder, this] {
        holder = std::make_unique<OtherProcess>([this](const OtherProcess::Side& test) {
            const Table held = open_table(queue_path(), {.sharing = Sharing::exclusive});
            test.say("held");
            test.hear();
        });
        ASSERT_EQ(holder->hear(), "held");
    };
    const auto record_size = [this] { return qFromLittleEndian<quint16>(read_file(queue_path()).constData() + 10); };
    // Car 1's move, with its cancel queued behind it, made unreadable by `damage`, which the run names.
    const auto followed_by_cancel = [&unreadable_row, this](const char* name, const std::function<void()>& damage,
                                                            const char* why) {
        return Case{name,
                    [this, damage] {
                        queued("CCL", {{"V_ID", 1}, {"AddParam", location_payload(location(1), clock.today())}});
                        damage();
                    },
                    {vin(3), vin(2)},
                    {{"Záznam 1: ", why}},
                    {unreadable_row, {1, true, 0}, {0, false, 0}, {1, true, 0}}};
    };
    // A record with a deletion mark that is neither a blank nor a star.
    const auto marked = [this](char mark) { return [this, mark] { damage_mark(queue_path(), 1, mark); }; };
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
    // The header counts fewer records than the file holds, or more: the next append would write over an open row, or
    // leave a gap.
    for (const int count : {1, 0, 3}) {
        cases.push_back(refused(
            "a header that counts other records", [this, count] { count_in_header(count); },
            [this, count] { return miscounted(count, 2); }));
    }
    const std::vector<Case> more = {
        refused(
            "the file cut in the middle of a record",
            [&] { write_file(queue_path(), read_file(queue_path()).chopped(1 + record_size() / 2)); },
            [this] { return miscounted(2, 1); }),
        // Without the room that such a table keeps after its descriptors, the records would be read, and the hook's
        // row written, 263 bytes too early, over the open rows.
        refused(
            "a header too short for the room after its descriptors", [this] { shorten_header(queue_path(), 263); },
            [this] { return "Soubor " + queue_path() + " je poškozen: má chybnou hlavičku"; }),
        refused(
            "the memo file missing", [this] { remove_file(memo_path()); },
            [this] { return "Soubor " + queue_path() + " je poškozen: chybí soubor " + memo_path(); }),
        refused("another process holding the queue", held,
                [this] { return "Soubor " + queue_path() + " používá někdo jiný"; }),
        refused(
            "a code two letters wide", [this] { narrowed("Sluzba", 2); },
            [this] { return too_narrow("Sluzba", "IUC"); }),
        refused(
            "attempts one digit wide, with a row at 9",
            [this] {
                queue().update(1, {{"Poradi", 9}});
                narrowed("Poradi", 1);
            },
            [this] { return too_narrow("Poradi", "21"); }),
        refused(
            "an error code of three places", [this] { narrowed("ErrorCode", 3); },
            [this] { return too_narrow("ErrorCode", "2147483647"); }),
        {"a document wider than its field",
         [this] { narrowed("CZAK", 1); },
         {vin(1), vin(2)},
         {{"Hodnota Z1 se nevejde do pole CZAK"}},
         {{1, true, 0}, {1, true, 0}},
         [this] { panel_->_after_close_order("Z1"); }},
        {"a deletion mark X",
         marked('X'),
         {vin(3), vin(2)},
         {{"Záznam 1: ", "má chybný záznam"}},
         {unreadable_row, {1, true, 0}, {1, true, 0}}},
        {"a deletion mark NUL",
         marked('\0'),
         {vin(3), vin(2)},
         {{"Záznam 1: ", "má chybný záznam"}},
         {unreadable_row, {1, true, 0}, {1, true, 0}}},
        // Only the finish flag of car 1's move cannot be read, or only its deletion mark is damaged: its cancel waits
        // behind it.
        followed_by_cancel(
            "the finish flag of a move that a cancel follows", [this] { damage_value(queue_path(), 1, "isOK"); },
            "má chybnou hodnotu v poli ISOK"),
        followed_by_cancel(
            "a deletion mark X on a move that a cancel follows", [this] { damage_mark(queue_path(), 1, 'X'); },
            "má chybný záznam"),
    };
    cases.insert(cases.end(), more.begin(), more.end());

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        create_table_file(queue_path(), queue_layout);
        for (const int car : {1, 2})
            queued("UCL", {{"V_ID", car}, {"AddParam", location_payload(location(car), clock.today())}});
        each.damage();
        const std::vector<std::vector<QString>> told =
            each.why ? std::vector<std::vector<QString>>{{each.why()}, {each.why()}} : each.told;
        const QByteArray table = contents(queue_path());
        const QByteArray memos = contents(memo_path());
        const std::optional<Error> unreadable = guarded([&] { static_cast<void>(queue().row(1)["AddParam"].text()); });
        service.clear_received();
        clock.advance(1h); // so that the stamp lets the run go
        TestUser here;

        if (each.hook)
            each.hook();
        else
            panel_->_after_change_location(location(3));
        tick_until_check();

        service.set_hook({});
        EXPECT_EQ(sent(), each.sent);
        EXPECT_THAT(service.received("CancelUpdateCarLocation"), testing::IsEmpty()) << "no cancel before its move";
        EXPECT_EQ(here.boxes().size(), told.size()) << testing::PrintToString(here.boxes());
        for (std::size_t box = 0; box < std::min(told.size(), here.boxes().size()); ++box) {
            const Message& message = here.boxes()[box];
            EXPECT_THAT(message.text.toStdString(), StartsWith(unwritten));
            for (const QString& part : told[box])
                EXPECT_THAT(message.text.toStdString(), HasSubstr(part.toStdString()));
            EXPECT_EQ(message, (Message{message.text, Icon::stop, "ZUR", 5s}));
        }
        holder.reset();
        if (each.rows.empty()) {
            EXPECT_TRUE(contents(queue_path()) == table && contents(memo_path()) == memos) << "nothing written";
            continue;
        }
        const Table rows = queue();
        EXPECT_EQ(rows.count(), static_cast<int>(each.rows.size()));
        for (int recno = 1; recno <= std::min(rows.count(), static_cast<int>(each.rows.size())); ++recno) {
            const TableRow row = rows.row(recno);
            State state = unreadable_row;
            guarded([&] { state = {row["Poradi"].integer(), row["isOK"].logical(), row["ErrorCode"].integer()}; });
            EXPECT_EQ(state, each.rows[recno - 1]) << recno;
        }
        if (unreadable && each.rows.front() != unreadable_row) {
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
    EXPECT_TRUE(panel_->neodeslat_IBC) << "held behind the order's open row, whose state cannot be read";
}

TEST_F(DamagedQueue, ANewCarRowWhoseCarCannotBeReadHoldsNoOtherNewCarRowBack)
{
    // Two new-car sales not yet described, which count as one case while their car and customer are 0; the first one's
    // car cannot be read.
    queued("I20", {{"CZAK", "I_1"}});
    queued("I20", {{"CZAK", "I_2"}});
    damage_value(queue_path(), 1, "V_ID");
    clock.advance(1h);
    TestUser here;

    tick_until_check();

    for (const Message& box : here.boxes())
        EXPECT_NE(box.text, "Není vyřešen předešlý případ");
    EXPECT_FALSE(queue().row(2)["lastcom"].empty()) << "the second sale was attempted";
    EXPECT_THAT(here.boxes().back().text.toStdString(), HasSubstr("Záznam 1: "));
}

TEST_F(DamagedQueue, AnOrderWhoseInsertIsOfUnknownStateHoldsItsDeleteBack)
{
    struct Case {
        const char* name;
        std::function<void()> damage;
        /// What the run's box says below its first line.
        std::string told;
    };
    const Case cases[] = {
        {"a finish flag that cannot be read", [this] { damage_value(queue_path(), 1, "isOK"); }, "Záznam 1: "},
        {"a deletion mark X", [this] { damage_mark(queue_path(), 1, 'X'); }, "Záznam 1: "},
        {"both deletion marks X, the held delete's too",
         [this] {
             damage_mark(queue_path(), 1, 'X');
             damage_mark(queue_path(), 2, 'X');
         },
         "Záznam 1: Soubor " + queue_path().toStdString() + " je poškozen: má chybný záznam\nZáznam 2: "},
    };
    for (const auto& [name, damage, told] : cases) {
        SCOPED_TRACE(name);
        create_table_file(queue_path(), queue_layout);
        queued("I23", {{"CZAK", "Z1"}});
        queued("D23", {{"CZAK", "Z1"}});
        damage();
        service.clear_received();
        clock.advance(1h);
        TestUser here;

        tick_until_check();

        EXPECT_THAT(service.received(), testing::IsEmpty()) << "neither the insert nor the delete went";
        EXPECT_EQ(queue().row(2).salvage("isOK"), Value{false});
        EXPECT_EQ(queue().row(2).salvage("Poradi"), Value{0}) << "no attempt recorded";
        ASSERT_EQ(here.boxes().size(), 2U) << testing::PrintToString(here.boxes());
        EXPECT_EQ(here.boxes()[0], (Message{"Není vyřešen předešlý případ", Icon::stop, "ZUR", 1s}));
        EXPECT_THAT(here.boxes()[1].text.toStdString(), StartsWith(unwritten + told));
    }
}

TEST_F(DamagedQueue, AQueueThatItsUserCannotReadIsToldAtTheHookAndOnceAtEachRunThatItKeepsFromSending)
{
    RUN_UNPRIVILEGED();
    queued("UCL", {{"V_ID", 1}, {"AddParam", location_payload(location(1), clock.today())}});
    const QFile::Permissions permissions = QFile::permissions(queue_path());
    ASSERT_TRUE(QFile::setPermissions(queue_path(), {}));
    const std::string why = unwritten + ("Soubor " + queue_path() + " není přístupný: ").toStdString();
    clock.advance(1h);
    TestUser here;

    panel_->_after_change_location(location(3));
    ASSERT_EQ(here.boxes().size(), 1U);
    EXPECT_THAT(here.boxes()[0].text.toStdString(), StartsWith(why));

    tick_until_check();
    ASSERT_EQ(here.boxes().size(), 2U) << "the run says it";
    EXPECT_THAT(here.boxes()[1].text.toStdString(), StartsWith(why));
    EXPECT_EQ(here.boxes()[1], (Message{here.boxes()[1].text, Icon::stop, "ZUR", 5s}));
    tick_until_check();
    clock.advance(17min);
    tick_until_check();
    EXPECT_EQ(here.boxes().size(), 2U) << "not again before the next run may start";
    clock.advance(2min);
    tick_until_check();
    ASSERT_EQ(here.boxes().size(), 3U) << "again at the next run";
    EXPECT_THAT(here.boxes()[2].text.toStdString(), StartsWith(why));

    EXPECT_THAT(service.received(), testing::IsEmpty());
    ASSERT_TRUE(QFile::setPermissions(queue_path(), permissions));
    EXPECT_EQ(queue().count(), 1) << "nothing written";
}

} // namespace
} // namespace zur
