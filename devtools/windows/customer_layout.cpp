/*
 * Builds a window from layout pieces alone: the constructor describes the body once, and no later
 * code reads or changes it. The same helper makes both customer halves, so a change to it shows on
 * each side. Groups and buttons that are out of use pass through one wrapper, while banner,
 * headings, two empty labels, the hatched strip and the exit button go in unwrapped. The boxes and
 * the warnings grid are given the form's own empty members as their data.
 */
#include "devtools/windows/customer_layout.h"

#include "helpers/busy_cover.h"
#include "helpers/logos.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "platform/ui/look.h"

#include <QFrame>

namespace zur {
namespace {

/// A control of the copy that the form never shows, and so never reaches.
template <typename Item>
Item unused(const Item& item)
{
    // Works for a Group, a label or a button alike, as it needs just these two modifiers. The
    // argument is left as it was; the caller has to place the returned item.
    return item.hidden().disabled();
}

/// The hatched overlay, where it was placed: nothing in the copy moves it or hides it.
LayoutItem overlay()
{
    auto* shape = new QFrame;
    shape->setObjectName("shpEnabled");
    // The fixed size keeps the layout from stretching the strip to the height or width of its row.
    shape->setFixedSize(120, 16);
    shape->setFrameShape(QFrame::Box);
    QPalette palette = shape->palette();
    // Window is the palette role with which a QFrame fills its background. The brush shows because
    // auto fill is switched on below; without that the frame would let its parent's background
    // through.
    palette.setBrush(QPalette::Window, QBrush{colours::rule, Qt::BDiagPattern});
    shape->setPalette(palette);
    shape->setAutoFillBackground(true);
    return LayoutItem{shape};
}

} // namespace

_insert_customer_from_cdbx::_insert_customer_from_cdbx(Workstation& workstation) : Form1{workstation} {}

// warnings_ gets a layout of three fields and no row, and is complete before the body below hands
// it to the grid. The grid's columns depend on these field names, so rename them together with the
// column set.
_insert_customer_from_cdbx::Form::Form(Workstation& workstation)
    : Window{workstation.desktop, "Form1", "Form1"},
      warnings_{Layout{fields::integer("Number"), fields::integer("WarningCod"), fields::text("WarningTex", 250)}}
{
    // Captures the form because the boxes are built over its member empty_, which the text boxes
    // and the check boxes share. Read-only boxes keep the user from typing into that common text.
    const auto field = [this](const QString& name, const QString& caption) {
        return box(name, caption, empty_).read_only();
    };
    // ZUR's side has a house-number box as well, hidden.
    const auto street_of = [&](const QString& owner) {
        // Returns a list so that the address row can hold a different number of boxes: one for
        // "Dunel", two for "ZUR".
        LayoutItems street{field("txtUlice", {})};
        if (owner == "ZUR")
            street.push_back(field("txtHouseNr", {}).width(6).hidden());
        return street;
    };
    // One half of the window. Field names such as txtFirma come out the same in both halves; what
    // tells them apart is the name of the enclosing group, for example "cnt_PO_Dunel" beside
    // "cnt_PO_ZUR". Code that looks up a box has to start from its group.
    const auto side = [&](const QString& owner) {
        return Column{
            unused(Group{{},
                         Cells{{field("txtPrijmeni", "Příjmení"), field("txtJmeno", "Jméno")},
                               {field("txtTitul", "Titul"), field("txtZaJmenem", "za jménem")},
                               {field("txtOsloveni", "Oslovení"), field("txtDatumNarozeni", "Datum narození")},
                               {field("txtPohlavi", "Pohlaví")}}}
                       .named("cnt_FO_" + owner)),
            unused(Group{{}, Cells{{field("txtFirma", "Firma")}, {field("txtIC", "IČ"), field("txtDIC", "DIČ")}}}.named(
                "cnt_PO_" + owner)),
            unused(Group{"Adresa", Cells{{Row{street_of(owner)}, field("txtPSC", {})},
                                         {field("txtMisto", {}), field("txtStat", {})},
                                         {check_box("chkNesoulad", "Nesoulad v adrese", empty_).read_only()}}}
                       .named("cnt_adresa_" + owner)),
            unused(Group{{},
                         Cells{{field("txtTel1", "Tel."), field("txtTel2", {})},
                               {field("txtTelF1", "Tel."), field("txtTelF2", {})},
                               {field("txtFax", "Fax"), field("txtMob1", "Mob.")},
                               {field("txtMob2", "Mob."), field("txtEmail", "eMail")}}}
                       .named("cnt_Spojeni_" + owner)),
            unused(Group{{},
                         Cells{{field("txtFerok", "Ferok"), field("txtFerokVerze", {})},
                               {field("txtKoncern", "Koncern"), field("txtKoncernVerze", {})}}}
                       .named("cnt_Agrrement_" + owner)),
            Stretch{},
        };
    };
    // The empty action satisfies button(), which takes a handler; the wrapper then hides and
    // disables the result.
    const auto inert = [](const QString& name, const QString& caption) { return unused(button(name, caption, [] {})); };

    allow_close();
    // Items here appear from top to bottom in the order of the list. Those not wrapped in unused()
    // are the visible ones, so wrapping or unwrapping an item is what changes the look of the
    // window.
    set_body(Column{
        Banner{Row{picture(brand_logo(workstation.host)).named("Image1"), Stretch{},
                   picture(zur_logo(workstation.host)).named("Image2")}},
        Row{heading("Údaje zákazníka z Dunel").named("Clabel10"), Stretch{},
            heading("Údaje zákazníka ZUR").named("Label1")},
        Row{side("Dunel"), side("ZUR")},
        Row{unused(label("lblDunelVersion", "Údaje stávajícího zákazníka Dunel")),
            unused(label("lblCDBversion", "Údaje stávajícího zákazníka Dunel"))},
        unused(Group{"Chyba", Row{label("lblErrMessage", "ErrMessage"), Stretch{}, inert("cmdOpraveno", "Opraveno"),
                                  inert("cmdSynchroVersion", "Převzít Version"),
                                  inert("cmbUkazKartuZakaznika", "Karta zákazníka")}}
                   .named("cntErrors")),
        unused(Group{"Výstrahy", grid("grdWarning", warnings_, warning_columns())
                                     .read_only()
                                     .row_lines(3)
                                     .visible_rows(3)
                                     .lines(Qt::Horizontal)}
                   .named("cntVystraha")),
        unused(Group{
            {},
            Row{label("Odpovídá zákazník v ZUR zákazníkovi v Dunel?"), inert("cmd1Ano", "ANO"), inert("cmd1Ne", "NE")}}
                   .named("cnt_Jsou_Totozne")),
        Row{inert("cmdInfo", "Info zákazník"),
            inert("cmdUpdatezZUR", "Update z ZUR").tip("Synchronizovat lokální data zákazníka daty z ZUR"),
            unused(label("lblTest", "TESTOVACÍ SERVER").bold().colour(colours::alarm))},
        Row{label("lblVal", QString{}), label("lblMessage", QString{}).wrapped(), Stretch{}, overlay()},
        Row{Stretch{}, exit_button("cmdKonec")},
    });
}

} // namespace zur
