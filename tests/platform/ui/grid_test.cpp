/*
 * Tests grids over tables, from the texts in single cells to the size of whole windows. A grid and
 * its table share one current row: a click or key moves the table, and code that moves or changes
 * the table inside `window.handle` is seen by the grid and the boxes afterwards. Widths and clicks
 * need a laid-out grid, so those tests show the window first, while colours and alignments are
 * asked of the model directly.
 */
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "tests/platform/ui/screen.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace zur {
namespace {

using namespace fields;
using testing::ElementsAre;

const Layout packet_layout{integer("Number"),      text("PacketId", 10),   text("PacketDesc", 120),
                           text("Type", 20),       date("PriceDate"),      text("Currency", 3),
                           currency("PackageCos"), currency("PackagePri"), logical("Mandatory")};

Table sample_packets()
{
    Table packets{packet_layout};
    // The spaces around PJ1 are deliberate: the column that trims the field must show it without
    // them.
    packets.append({{"Number", 1},
                    {"PacketId", "  PJ1 "},
                    {"PacketDesc", "Paket Style: vyhřívaná sedadla, parkovací senzory"},
                    {"Type", "Exterior"},
                    {"PriceDate", Date{2024, 3, 4}},
                    {"Currency", "CZK"},
                    {"PackageCos", 18250.5_d},
                    {"PackagePri", 24990},
                    {"Mandatory", true}});
    // Mandatory is left out here and in the next record, so it must read as not ticked. The price
    // has three decimals, to show the mask rounding 1234567.891 to 1 234 567.89, which is also the
    // widest text of its column.
    packets.append({{"Number", 2},
                    {"PacketId", "WW4"},
                    {"PacketDesc", "Zimní kola 16\""},
                    {"Type", "Interior dark"},
                    {"PriceDate", Date{2024, 3, 4}},
                    {"Currency", "CZK"},
                    {"PackageCos", 9100},
                    {"PackagePri", 1234567.891_d}});
    // Has no PriceDate, for a blank date cell, and a negative cost, for the sign in a mask.
    packets.append({{"Number", 3},
                    {"PacketId", "KL2"},
                    {"PacketDesc", "Klimatizace Climatronic"},
                    {"Type", "Comfort"},
                    {"Currency", "EUR"},
                    {"PackageCos", -150},
                    {"PackagePri", 0}});
    // Tests rely on the first record being the current one when their window opens.
    packets.go_top();
    return packets;
}

// Tests address these columns by position: 1 is computed, 2 wraps, 5 and 6 are masked amounts, 7
// is the check box. A column put in between shifts those numbers in the tests below.
std::vector<GridColumn> packet_columns()
{
    return {
        column("ID", "Number").centred(),
        column("Veličina", trimmed("PacketId")).centred(),
        column("Hodnota", "PacketDesc").wrapped(),
        column("Datum", "PriceDate").centred(),
        column("Měna", trimmed("Currency")).centred(),
        column("Náklady paketu", "PackageCos").mask("999 999 999.99"),
        column("Cena paketu", "PackagePri").mask("999 999 999.99"),
        column("Povinný", "Mandatory").check(),
    };
}

void click_line(const Grid& grid, int line)
{
    const QRect cell = grid->visualRect(grid->model()->index(line, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Keeps only the horizontal part of the alignment, as the model's answer may hold a vertical flag
// as well, which would spoil a plain comparison.
Qt::Alignment alignment_of(const Grid& grid, int line, int column)
{
    return grid->model()->data(grid->model()->index(line, column), Qt::TextAlignmentRole).value<Qt::Alignment>() &
           Qt::AlignHorizontal_Mask;
}

// GoogleTest builds the fixture anew for each test, so edits, filters and moves in one test do not
// reach the next.
struct GridTest : Screen {
    Table packets = sample_packets();
};

TEST_F(GridTest, ShowsItsColumnsAsTheyAreGiven)
{
    const Grid packet_grid = grid("grdPaket", packets, packet_columns()).read_only();
    window.set_body(packet_grid);
    window.show();

    ASSERT_EQ(packet_grid.line_count(), 3);
    QStringList headers;
    for (int at = 0; at < packet_grid->model()->columnCount(); ++at)
        headers << packet_grid->model()->headerData(at, Qt::Horizontal).toString();
    EXPECT_THAT(headers,
                ElementsAre("ID", "Veličina", "Hodnota", "Datum", "Měna", "Náklady paketu", "Cena paketu", "Povinný"));
    QStringList second_line;
    // Stops before column 7, whose content is a check state and is looked at separately below.
    for (int at = 0; at < 7; ++at)
        second_line << packet_grid.text(1, at);
    EXPECT_THAT(second_line,
                ElementsAre("2", "WW4", "Zimní kola 16\"", "04.03.2024", "CZK", "9 100.00", "1 234 567.89"));
    EXPECT_EQ(packet_grid.text(0, 1), "PJ1");
    EXPECT_EQ(packet_grid.text(2, 3), "");
    EXPECT_EQ(packet_grid.text(2, 5), "-150.00");

    const auto ticked = [&](int line) {
        return packet_grid->model()->data(packet_grid->model()->index(line, 7), Qt::CheckStateRole);
    };
    EXPECT_EQ(ticked(0), Qt::Checked);
    EXPECT_EQ(ticked(1), Qt::Unchecked);

    // Centring asked for by the column wins over the right-hand side that a number would otherwise
    // take, as the price in column 6 does.
    EXPECT_EQ(alignment_of(packet_grid, 0, 0), Qt::AlignHCenter);
    EXPECT_EQ(alignment_of(packet_grid, 0, 2), Qt::AlignLeft);
    EXPECT_EQ(alignment_of(packet_grid, 0, 6), Qt::AlignRight);

    // Every column but the wrapped one is as wide as its widest text.
    const QHeaderView& header = *packet_grid->horizontalHeader();
    // The wrapped column takes up the room that is left, so its width says nothing about its text.
    EXPECT_EQ(header.sectionResizeMode(2), QHeaderView::Stretch);
    const QFontMetrics metrics = packet_grid->fontMetrics();
    EXPECT_GE(header.sectionSize(6), metrics.horizontalAdvance("1 234 567.89"));
    // Here the heading is wider than any of the amounts below it, so the heading sets the least
    // width.
    EXPECT_GE(header.sectionSize(5), metrics.horizontalAdvance("Náklady paketu"));
    EXPECT_LT(header.sectionSize(0), header.sectionSize(5));
}

TEST_F(GridTest, AHeadingStandsInTheMiddleWhereverItsCellsStand)
{
    // The first three columns hold a number, a text and a centred number, so their cells stand
    // right, left and in the middle under headings that are all centred. The last one leaves its
    // heading alone, for comparison.
    const Grid packet_grid = grid("grdPaket", packets,
                                  {
                                      column("Cena paketu", "PackagePri").centred_heading(),
                                      column("Veličina", "PacketId").centred_heading(),
                                      column("ID", "Number").centred().centred_heading(),
                                      column("Náklady paketu", "PackageCos"),
                                  });
    const auto heading = [&](int column) {
        return packet_grid->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(heading(column), Qt::AlignHCenter) << column;
    EXPECT_EQ(alignment_of(packet_grid, 0, 0), Qt::AlignRight);
    EXPECT_EQ(alignment_of(packet_grid, 0, 1), Qt::AlignLeft);
    EXPECT_EQ(alignment_of(packet_grid, 0, 2), Qt::AlignHCenter);
    // Without it the heading stands where the cells do.
    EXPECT_EQ(heading(3), Qt::AlignRight);
}

TEST_F(GridTest, ARowMarkerIsANarrowHeaderThatMarksTheCurrentLineInTheWindowsFont)
{
    std::vector<GridColumn> columns = packet_columns();
    // Replaces the wrapped column with a plain one. Both grids then ask for a width that follows
    // from their texts, and their size hints can differ by the marker alone.
    columns[2] = column("Hodnota", "PacketDesc");
    const Grid plain = grid("grdPlain", packets, columns).read_only();
    const Grid marked = grid("grdPaket", packets, columns).read_only().row_marker();
    window.set_body(Column{plain, marked});
    window.show();

    // A grid has no marker unless it asks for one.
    EXPECT_TRUE(plain->verticalHeader()->isHidden());
    const QHeaderView& marker = *marked->verticalHeader();
    ASSERT_TRUE(marker.isVisible());
    // The marker is as wide as a line of the window's font is high, whatever the width of the
    // columns.
    EXPECT_EQ(marker.width(), window.fontMetrics().height());
    // The grid asks for the marker's room besides its columns'.
    EXPECT_EQ(marked->sizeHint().width(), plain->sizeHint().width() + marker.width());
    EXPECT_LE(marked->horizontalHeader()->length(), marked->viewport()->width());
    EXPECT_FALSE(marked->horizontalScrollBar()->isVisible());

    // The lines whose section of the marker holds dark pixels.
    const auto marked_lines = [&] {
        // The mark is drawn, not stored in the model, so the only way to find it is to look at the
        // pixels of the marker.
        const QImage image = marker.viewport()->grab().toImage();
        std::vector<int> lines;
        for (int line = 0; line < marked.line_count(); ++line) {
            const int top = marker.sectionViewportPosition(line);
            int inked = 0;
            // Searches the strip of one line, in the viewport's coordinates. A pixel with a grey
            // value under 96, where 0 is black and 255 white, counts as part of the mark, and a
            // single one is enough.
            for (int y = top; y < top + marker.sectionSize(line); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
            if (inked > 0)
                lines.push_back(line);
        }
        return lines;
    };
    EXPECT_THAT(marked_lines(), ElementsAre(0));
    click_line(marked, 2);
    EXPECT_THAT(marked_lines(), ElementsAre(2));
    window.handle([&] { packets.go(2); });
    EXPECT_THAT(marked_lines(), ElementsAre(1));
    // Past the last record there is no current row, so no line may keep the mark.
    window.handle([&] { packets.go_eof(); });
    EXPECT_THAT(marked_lines(), testing::IsEmpty());

    // Changing the font of the window that is already open must reach the marker too, so its width
    // cannot be fixed once when the grid is made.
    QFont larger = window.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    window.setFont(larger);
    EXPECT_EQ(marker.width(), QFontMetrics{larger}.height());
}

TEST_F(GridTest, TheCurrentLineIsTheTablesCurrentRow)
{
    const Grid packet_grid = grid("grdPaket", packets, packet_columns()).read_only();
    const RecordSource packet{packets};
    const TextBox description = box("txtPacketDesc", "Popis", packet["PacketDesc"]);
    window.set_body(Column{packet_grid, description});
    window.show();
    EXPECT_EQ(packet_grid->currentIndex().row(), 0);

    // One click moves three things together: the grid's line, the table's record and the box that
    // reads the current row.
    click_line(packet_grid, 2);
    EXPECT_EQ(packets.recno(), 3);
    EXPECT_EQ(description->text(), "Klimatizace Climatronic");

    QTest::keyClick(&*packet_grid, Qt::Key_Up);
    EXPECT_EQ(packets.recno(), 2);
    EXPECT_EQ(description->text(), "Zimní kola 16\"");

    int chosen = 0;
    // The callback reads the table's record number, so the row under the mouse must be current
    // before the callback runs. It would otherwise still hold 2, left by the key press above.
    packet_grid.on_choose([&] { chosen = packets.recno(); });
    const QRect third = packet_grid->visualRect(packet_grid->model()->index(2, 2));
    QTest::mouseClick(packet_grid->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(packet_grid->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(chosen, 3);

    // The way back: the table is moved by code, and grid and box follow once the handler returns.
    window.handle([&] { packets.go_top(); });
    EXPECT_EQ(packet_grid->currentIndex().row(), 0);
    EXPECT_EQ(description->text(), "Paket Style: vyhřívaná sedadla, parkovací senzory");

    // A row that is appended or hidden shows at the next refresh.
    window.handle([&] {
        packets.append({{"Number", 4}, {"PacketDesc", "Tažné zařízení"}});
        packets.remove(1);
    });
    // Three records, one appended and one removed, leave records 2, 3 and 4. The appended record
    // is current, so the current line is 2 although its number is 4.
    EXPECT_EQ(packet_grid.line_count(), 3);
    EXPECT_EQ(packet_grid->currentIndex().row(), 2);
    EXPECT_EQ(packet_grid.text(0, 0), "2");
}

TEST_F(GridTest, RowsTakeTheColourThatTheirValuesGive)
{
    // The equipment grid of a car's description.
    const auto by_group = [](const TableRow& row) {
        // Only the start of the text counts, so "Interior dark" falls into the Interior group.
        // "Comfort" fits neither group and takes the last colour.
        const QString type = row["Type"].text();
        return type.startsWith("Exterior")   ? QColor{215, 253, 253}
               : type.startsWith("Interior") ? QColor{255, 233, 210}
                                             : QColor{251, 251, 251};
    };
    const Grid packet_grid = grid("grdPaket", packets, packet_columns()).read_only().row_colours(by_group);
    const auto colour = [&](int line, int column) {
        return packet_grid->model()->data(packet_grid->model()->index(line, column), Qt::BackgroundRole);
    };
    EXPECT_EQ(colour(0, 0), QColor(215, 253, 253));
    EXPECT_EQ(colour(0, 6), QColor(215, 253, 253));
    EXPECT_EQ(colour(1, 3), QColor(255, 233, 210));
    EXPECT_EQ(colour(2, 2), QColor(251, 251, 251));
}

TEST_F(GridTest, ALinkedGridShowsTheRowsOfItsParentsCurrentRow)
{
    Table dealers{Layout{integer("Number"), text("OrgName", 40)}};
    dealers.append({{"Number", 1}, {"OrgName", "Autocentrum Těšany"}});
    dealers.append({{"Number", 2}, {"OrgName", "Auto Hranice"}});
    dealers.append({{"Number", 3}, {"OrgName", "Autoservis Vlk"}});
    dealers.go_top();
    // Dealer 1 has one address, dealer 2 has two and dealer 3 none, which covers a single match,
    // several matches and an empty list.
    Table addresses{Layout{integer("NumbO"), text("Street", 40), text("City", 30)}};
    addresses.append({{"NumbO", 1}, {"Street", "Hlavní 12"}, {"City", "Těšany"}});
    addresses.append({{"NumbO", 2}, {"Street", "Nádražní 5"}, {"City", "Hranice"}});
    addresses.append({{"NumbO", 2}, {"Street", "Polní 1"}, {"City", "Drahotuše"}});
    addresses.go_top();

    const Grid dealer_grid = grid("grdDealers", dealers, {column("Název", "OrgName")}).read_only();
    // The names in `follows` are this grid's own field first and the parent's second: an address
    // shows while its NumbO equals the Number of the current dealer.
    const Grid address_grid = grid("grdAdress", addresses, {column("Ulice", "Street"), column("Město", "City")})
                                  .read_only()
                                  .follows(dealer_grid, "NumbO", "Number");
    const TextBox city = box("txtCity", "Město", RecordSource{addresses}["City"]);
    window.set_body(Column{Row{dealer_grid, address_grid}, city});
    window.show();
    EXPECT_EQ(address_grid.line_count(), 1);

    click_line(dealer_grid, 1);
    ASSERT_EQ(address_grid.line_count(), 2);
    EXPECT_EQ(address_grid.text(1, 1), "Drahotuše");
    EXPECT_EQ(addresses.recno(), 2);
    EXPECT_EQ(city->text(), "Hranice");

    click_line(address_grid, 1);
    EXPECT_EQ(city->text(), "Drahotuše");

    // With no address left there is no current row, and a box bound to the linked table goes blank
    // instead of keeping the last city.
    click_line(dealer_grid, 2);
    EXPECT_EQ(address_grid.line_count(), 0);
    EXPECT_EQ(city->text(), "");

    // The link holds whatever a window does to the filter, with or without binding the same table again.
    click_line(dealer_grid, 1);
    // Clearing the filter would show all three addresses; the link is put back by the time the
    // handler is done, so the two of dealer 2 remain.
    window.handle([&] { addresses.set_filter({}); });
    EXPECT_EQ(address_grid.line_count(), 2);
    window.handle([&] {
        addresses.set_filter({});
        // Binding replaces the columns, but the parent given by `follows` stays in force.
        address_grid.bind(addresses, {column("Ulice", "Street")});
    });
    EXPECT_EQ(address_grid.line_count(), 2);
    // The condition accepts every row and still counts two, so the link narrows the table itself
    // and not just what the grid displays.
    EXPECT_EQ(addresses.count_if([](const TableRow&) { return true; }), 2);
}

TEST_F(GridTest, AGridOverAnAliasShowsWhateverTableItHolds)
{
    Workspace workspace;
    // The alias is looked up again later, not resolved once here: no table exists under it yet,
    // and until one does the grid has no lines and the box is blank.
    const Grid packet_grid = grid("grdPaket", RecordSource{workspace, "x_GetCarPackets"}, packet_columns());
    const TextBox total = box("txtTotal", "Celkem", RecordSource{workspace, "x_GetCarPackets"}["PackagePri"]);
    window.set_body(Column{packet_grid, total});
    window.show();
    EXPECT_EQ(packet_grid.line_count(), 0);
    EXPECT_EQ(total->text(), "");

    window.handle([&] { workspace.put("x_GetCarPackets", packets); });
    EXPECT_EQ(packet_grid.line_count(), 3);
    // This box has no mask, so the first packet's price appears without spaces between the groups.
    EXPECT_EQ(total->text(), "24990.00");

    // A later reply replaces the table under the same alias.
    Table newer{packet_layout};
    newer.append({{"Number", 1}, {"PackagePri", 100}});
    // The new table has a single row, so both the line count and the total would give away a grid
    // or box that held on to the old one.
    window.handle([&] { workspace.put("x_GetCarPackets", newer); });
    EXPECT_EQ(packet_grid.line_count(), 1);
    EXPECT_EQ(total->text(), "100.00");
}

TEST_F(GridTest, AColumnWhoseFieldTheTableLacksShowsNothing)
{
    Table other{Layout{integer("Number")}};
    other.append({{"Number", 5}});
    // The colouring reads a field that the table lacks. If that counted as an empty text, the row
    // would be red; the invalid background below shows that it gets no colour at all.
    const Grid packet_grid = grid("grdPaket", other, packet_columns()).row_colours([](const TableRow& row) {
        return row["Type"].text().isEmpty() ? QColor{Qt::red} : QColor{};
    });
    window.set_body(packet_grid);
    window.show();
    EXPECT_EQ(packet_grid.text(0, 0), "5");
    EXPECT_EQ(packet_grid.text(0, 2), "");
    EXPECT_FALSE(packet_grid->model()->data(packet_grid->model()->index(0, 0), Qt::BackgroundRole).isValid());
    // Grabbing the window paints it, so the columns without a field go through drawing as well as
    // through the model.
    EXPECT_FALSE(window.grab().isNull());
}

TEST_F(GridTest, AnEditableGridWritesItsFieldsAndARefusedValueChangesNothing)
{
    const Grid packet_grid = grid("grdPaket", packets, packet_columns());
    window.set_body(packet_grid);
    window.show();
    const QAbstractItemModel& model = *packet_grid->model();
    // Column 1 trims its field, and a computed text has no field that an edit could be written to.
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable) << "a computed column";

    const auto type_into = [&](int line, int column, const QString& text) {
        packet_grid->edit(model.index(line, column));
        QLineEdit* editor = nullptr;
        // The view makes its editor as a child of the viewport. One from an earlier edit may still
        // wait there, hidden, for its deletion, so only the visible one is taken.
        for (QLineEdit* open : packet_grid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        // A failed ASSERT leaves only this lambda, which must return nothing for that; it keeps
        // the lines below from using a null editor.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        type_text(*editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view takes the edit once the key has been handled.
        QCoreApplication::processEvents();
    };
    type_into(1, 6, "25 000,5");
    EXPECT_EQ(packets.row(2)["PackagePri"], Value{25000.5_d});
    EXPECT_EQ(packet_grid.text(1, 6), "25 000.50");

    type_into(1, 6, "hodně");
    // The refused word brings one message, and the value from the edit before survives.
    EXPECT_THAT(user.box_texts(), ElementsAre("„hodně“ není číslo.\n\n(chyba 11)"));
    EXPECT_EQ(packets.row(2)["PackagePri"], Value{25000.5_d});

    // A check column needs no editor: one click on the cell writes the field. The record had no
    // value for Mandatory, so the first click makes it true.
    const QRect tick = packet_grid->visualRect(model.index(1, 7));
    QTest::mouseClick(packet_grid->viewport(), Qt::LeftButton, {}, tick.center());
    EXPECT_EQ(packets.row(2)["Mandatory"], Value{true});

    // A second grid over the same table, so the missing flags must come from `read_only` and not
    // from the table or its columns.
    const Grid fixed = grid("grdFixed", packets, packet_columns()).read_only();
    EXPECT_FALSE(fixed->model()->flags(fixed->model()->index(0, 6)) & Qt::ItemIsEditable);
    EXPECT_FALSE(fixed->model()->flags(fixed->model()->index(0, 7)) & Qt::ItemIsUserCheckable);
}

TEST_F(GridTest, AFilledWindowFitsItsContent)
{
    Table car{Layout{text("VIN", 17), text("Commission", 10), text("ModelDescr", 40), integer("ModelYear"),
                     currency("ModelPrice"), currency("ModelCost"), currency("ColourPric"), currency("ColourCost")}};
    // Texts and amounts of realistic length, as the widths checked below are only worth something
    // when the boxes have something to show.
    car.append({{"VIN", "TMBJJ7NE5L0123456"},
                {"Commission", "  C12-884 "},
                {"ModelDescr", "Octavia Combi Style 2,0 TDI"},
                {"ModelYear", 2024},
                {"ModelPrice", 689900},
                {"ModelCost", 612345.5_d},
                {"ColourPric", 18500},
                {"ColourCost", 15200}});
    const RecordSource detail{car};
    const QString money = "999 999 999.99";
    const auto by_group = [](const TableRow& row) {
        return row["Type"].text().startsWith("Exterior") ? QColor{215, 253, 253} : QColor{251, 251, 251};
    };
    // The totals are the sums of the rows above them: 689900 + 18500 = 708400, and 612345.5 +
    // 15200 = 627545.5. They are plain variables, so nothing adds them up again if the record
    // changes.
    Decimal sale = 708400;
    Decimal purchase = 627545.5_d;
    const Grid packet_grid = grid("grdPaket", packets, packet_columns()).read_only().row_lines(2).row_colours(by_group);
    window.set_body(Column{
        Group{
            "Vůz",
            Cells{
                {box("txtVIN", "VIN", detail["VIN"]), box("txtCommission", "Komise", detail["Commission"])},
                {box("txtModelDescr", "Model", detail["ModelDescr"]), box("txtModelYear", "Rok", detail["ModelYear"])},
            }},
        Group{"Ceny",
              Cells{
                  {{}, heading("Prodej"), heading("Nákup")},
                  {"Model", box("txtModelPrice", detail["ModelPrice"]).mask(money),
                   box("txtModelCost", detail["ModelCost"]).mask(money)},
                  {"Barva", box("txtColourPric", detail["ColourPric"]).mask(money),
                   box("txtColourCost", detail["ColourCost"]).mask(money)},
                  {"Celkem", box("txtProdej", std::as_const(sale)).mask(money),
                   box("txtNakup", std::as_const(purchase)).mask(money)},
              }},
        packet_grid,
        Row{Stretch{}, window.exit_button()},
    });
    window.show();

    // Every text box in the window is found by type, so one added to the layout is checked without
    // a change here. The second condition compares with the actual text, which the box's own size
    // hint does not measure.
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->objectName().toStdString();
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text())) << box->objectName().toStdString();
    }
    EXPECT_EQ(window.findChild<QLineEdit*>("txtNakup")->text(), "627 545.50");
    const QHeaderView& header = *packet_grid->horizontalHeader();
    // All eight columns fit side by side, wrapped one included, so nothing has to scroll sideways.
    EXPECT_LE(header.length(), packet_grid->viewport()->width()) << "every column is in view";
    EXPECT_FALSE(packet_grid->horizontalScrollBar()->isVisible());
}

TEST_F(GridTest, AGridWiderThanTheWidestWindowScrollsToEachOfItsColumns)
{
    // As the cars on road: nineteen columns, together wider than any window, the last of them stretched when there is
    // room or, in the second grid, one in the middle that wraps its text.
    std::vector<Field> car_fields;
    // Fields and columns are numbered alike from 0 to 18, so one index serves the layout, the
    // records and the grid.
    for (int at = 0; at < 19; ++at)
        car_fields.push_back(text("Field" + QString::number(at), 40));
    Table cars{Layout{car_fields}};
    for (int row = 1; row <= 3; ++row) {
        Record values;
        for (int at = 0; at < 19; ++at)
            values.set("Field" + QString::number(at), QString("Vůz %1, údaj číslo %2").arg(row).arg(at));
        cars.append(values);
    }
    cars.go_top();
    // The argument is the index of the column that wraps; -1 matches none, which gives the grid
    // without a wrapped column.
    const auto columns = [](int wrapped) {
        std::vector<GridColumn> shown;
        for (int at = 0; at < 19; ++at) {
            const GridColumn each = column("Sloupec " + QString::number(at), "Field" + QString::number(at));
            shown.push_back(at == wrapped ? each.wrapped() : each);
        }
        return shown;
    };
    for (const int wrapped : {-1, 9}) {
        SCOPED_TRACE(wrapped);
        // A new window for each pass, so that the size of the first cannot carry over to the
        // second.
        Window wide{desktop, "frm_wide", "Vozy na cestě"};
        const Grid cars_grid = grid("grdCars", cars, columns(wrapped)).read_only();
        wide.set_body(Column{cars_grid, Row{Stretch{}, wide.exit_button()}});
        wide.show();

        EXPECT_LE(wide.width(), largest_window.width());
        const QScrollBar& sideways = *cars_grid->horizontalScrollBar();
        // Must stop the test when it fails: without a scroll bar the steps below would have
        // nothing to scroll.
        ASSERT_TRUE(sideways.isVisible());
        const QFontMetrics metrics = cars_grid->fontMetrics();
        const QHeaderView& header = *cars_grid->horizontalHeader();
        for (int at = 0; at < 19; ++at) {
            const int text_width = metrics.horizontalAdvance(cars_grid.text(0, at));
            // Too little room must not squeeze the ordinary columns below their text. The wrapped
            // one is exempt, since its text may go over several lines.
            EXPECT_TRUE(at == wrapped || header.sectionSize(at) > text_width) << at;
        }
        // It still has to stay readable, at more than thirty digits wide. The test for a negative
        // index comes first, so the header is not asked for column -1.
        EXPECT_TRUE(wrapped < 0 || header.sectionSize(wrapped) > metrics.horizontalAdvance('0') * 30)
            << "the wrapped column keeps its width";

        // Every row is in view above the scroll bar, and the bar takes the view to the last column.
        const QRect view = cars_grid->viewport()->rect();
        EXPECT_LE(cars_grid->rowViewportPosition(2) + cars_grid->rowHeight(2), view.height());
        // `contains` wants the whole cell, so the last column must at least be cut off before
        // scrolling and be fully in view after it.
        EXPECT_FALSE(view.contains(cars_grid->visualRect(cars_grid->model()->index(0, 18))));
        cars_grid->horizontalScrollBar()->setValue(sideways.maximum());
        EXPECT_TRUE(view.contains(cars_grid->visualRect(cars_grid->model()->index(0, 18))));
    }
}

TEST_F(GridTest, AWindowWhoseRowsGetLongerValuesTakesTheSizeOfOneOpenedOnThem)
{
    // As the packet catalogue's groups: the rows are there when the window appears, their values from ZUR come later.
    const auto open_on = [&](const std::function<void()>& later) {
        Window versions{desktop, "frm_versions", "Skupiny paketů"};
        const Grid groups = grid("grdGroups", packets, packet_columns()).read_only();
        versions.set_body(Column{groups, Row{Stretch{}, versions.exit_button()}});
        versions.show();
        // Runs after the window has taken its size from the rows as they were, so the change has
        // to make it fit its content again.
        versions.handle(later);
        const QHeaderView& header = *groups->horizontalHeader();
        // Column 1 is the one that gets longer. It is measured by the text that the grid shows, so
        // the check holds for either way of opening.
        EXPECT_GE(header.sectionSize(1), groups->fontMetrics().horizontalAdvance(groups.text(0, 1)));
        // Position and size both count: a window that grew without moving to where a new one would
        // open fails the comparison.
        return versions.geometry();
    };
    const auto lengthen = [&] {
        for (const TableRow& row : packets.rows())
            packets.update(row.number(), {{"PacketId", "KLIMATIZACE-2"}});
    };
    // The order of these two calls matters. The first opens on the short values and lengthens them
    // in the shared table; the second then finds the long ones already there. Swapped, the second
    // window would be measured on short values and the comparison would mean nothing.
    const QRect later = open_on(lengthen);
    const QRect at_once = open_on([] {});

    EXPECT_EQ(later, at_once);
}

TEST_F(GridTest, GridsThatShareTheWidthOfAWindowNarrowTheirWrappedColumnsOrElseScroll)
{
    // Two grids side by side still fit once their wrapped columns give way; three do not, so both
    // outcomes are covered.
    for (const int beside : {2, 3}) {
        SCOPED_TRACE(beside);
        Window shared{desktop, "frm_shared", "Pakety"};
        std::vector<Grid> grids;
        LayoutItems row;
        for (int at = 0; at < beside; ++at) {
            grids.push_back(grid("grdPaket" + QString::number(at), packets, packet_columns()).read_only());
            // The same grid goes into the layout and stays in the vector, through which it is
            // examined after the window is shown.
            row.push_back(grids.back());
        }
        shared.set_body(Row{row});
        shared.show();

        for (const Grid& each : grids) {
            const QHeaderView& header = *each->horizontalHeader();
            if (beside == 2) {
                // The room that the wrapped column gives up is enough.
                EXPECT_FALSE(each->horizontalScrollBar()->isVisible());
                EXPECT_LE(header.length(), each->viewport()->width());
            } else {
                // With three grids even narrow wrapped columns leave the rest too wide, so each
                // grid scrolls for itself.
                EXPECT_TRUE(each->horizontalScrollBar()->isVisible());
                EXPECT_GT(header.length(), each->viewport()->width());
            }
            // Holds in both cases: only the wrapped column gives up room, and the price column
            // keeps enough for its widest text.
            EXPECT_GE(header.sectionSize(6), each->fontMetrics().horizontalAdvance("1 234 567.89"));
        }
    }
}

TEST_F(GridTest, GridsThatAskForMoreThanTheScreenShareIt)
{
    // Brings the table to 30 records, more than the 12 rows that each grid asks for, so each has
    // enough lines to fill the height it wants.
    for (int number = 4; number <= 30; ++number)
        packets.append({{"Number", number}, {"PacketDesc", "Varování k zakázce číslo " + QString::number(number)}});
    std::vector<Grid> grids;
    for (const QString name : {"grdCustomers", "grdWarning", "grdErrors"})
        grids.push_back(grid(name, packets, packet_columns()).read_only().row_lines(3).visible_rows(12));
    window.set_body(Column{heading("Zákazník"), grids[0], heading("Výstrahy"), grids[1], heading("Chyby"), grids[2]});
    window.show();

    // Together the three grids ask for 36 rows besides the headings. The window stops at its
    // largest height instead of growing with them.
    EXPECT_LE(window.height(), largest_window.height());
    // The shortage is shared: no grid may be pressed below its own minimum so that another can
    // keep the height it asked for.
    for (const Grid& each : grids)
        EXPECT_GE(each->height(), each->minimumSizeHint().height()) << each->objectName().toStdString();
}

} // namespace
} // namespace zur
