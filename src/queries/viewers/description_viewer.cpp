/*
 * Shows one car description on a single page: technical data, equipment, wheels, emissions, the
 * first warning and three single values. create() checks that all the tables are open, and the
 * constructor then relies on that and uses them without further tests. The grids stay bound to the
 * tables, while the warning and the single values are read once into members. The free functions
 * turn row contents into colours and values without needing a window.
 */
#include "queries/viewers/description_viewer.h"

#include "platform/core/text.h"

namespace zur {
namespace {

// create() tests this list and the constructor goes through it again, so a table that the page
// starts to use must be added here as well.
constexpr std::array description_tables{"x_GetCarWarning", "x_GetCarTechnicalData", "x_GetCarPackets",
                                        "x_GetCarTCWhell", "x_GetCarTCEmis",        "x_GetCarDescriptionSet"};

constexpr QColor plain_row{251, 251, 251};

} // namespace

// Only the start of the trimmed group counts, and case matters: "Exterior colour" gets the
// exterior colour, while "exterior" falls through to the plain one.
QColor packet_colour(const QString& Type)
{
    const QString type = trim(Type);
    if (type.startsWith("Exterior"))
        return {215, 253, 253};
    if (type.startsWith("Interior"))
        return {255, 233, 210};
    return plain_row;
}

// The whole trimmed text must be "V": "V " is grey, "V1" and an empty text are plain.
QColor wheel_colour(const QString& Alternativ)
{
    return trim(Alternativ) == "V" ? QColor{219, 219, 219} : plain_row;
}

// The type is matched by its beginning, so trailing padding in the column does no harm; the value
// is trimmed. Rows of other types are passed over, and a type that never occurs leaves its string
// empty.
DescriptionValues description_values(const Table& descriptions)
{
    DescriptionValues values;
    for (const TableRow& row : descriptions.rows()) {
        const QString type = row["Type"].text();
        const QString value = row["Val"].trimmed();
        if (type.startsWith("TowDevice"))
            values.tow_device = value;
        else if (type.startsWith("CertificateNumber"))
            values.certificate_number = value;
        else if (type.startsWith("TechnicalColour"))
            values.colour = value;
    }
    return values;
}

// A single missing table is enough for null, since the constructor addresses each of the six
// directly. The object is made with `new` because the constructor is private and std::make_unique
// could not reach it.
std::unique_ptr<frm_getcardescriptionset> frm_getcardescriptionset::create(Workstation& workstation,
                                                                           const Workspace& tables)
{
    if (!std::ranges::all_of(description_tables, [&](const char* alias) { return tables.is_open(alias); }))
        return nullptr;
    return std::unique_ptr<frm_getcardescriptionset>{new frm_getcardescriptionset{workstation, tables}};
}

frm_getcardescriptionset::frm_getcardescriptionset(Workstation& workstation, const Workspace& tables)
    : Window{workstation.desktop, "frm_getcardescriptionset", "GetCarDescriptionSet"}
{
    // The opener may have left the tables at any row. Each one is rewound, so the grids start at
    // the top and the warning read below is the first.
    for (const char* alias : description_tables)
        tables.table(alias).go_top();
    values = description_values(tables.table("x_GetCarDescriptionSet"));
    // description_values() has walked this table, so it is put back on its first row.
    tables.table("x_GetCarDescriptionSet").go_top();
    // A description without warnings is normal: the table is open but has no row, and both members
    // stay empty.
    if (const Table warning = tables.table("x_GetCarWarning"); !warning.eof()) {
        warning_code = warning["WarningCod"];
        warning_message = warning["WarMes"].trimmed();
    }

    const Grid technical =
        grid("grdTechnicalData", RecordSource{tables, "x_GetCarTechnicalData"},
             {column("Poř.", "Number").centred(), column("Veličina", "Name"), column("Hodnota", "Value").wrapped()})
            .read_only()
            .visible_rows(8);
    // The colour follows the same Type that the last column shows, so the user can see which group
    // a colour stands for.
    const Grid equipment = grid("grdPackets", RecordSource{tables, "x_GetCarPackets"},
                                {column("Veličina", trimmed("PacketId")).centred(),
                                 column("Hodnota", "PacketDesc").wrapped(), column("Určení", trimmed("Type"))})
                               .read_only()
                               .visible_rows(8)
                               .row_colours([](const TableRow& row) { return packet_colour(row["Type"].text()); });
    // The narrow last column without a heading shows the mark itself, and the same field decides
    // the grey of the row.
    const Grid wheels =
        grid("grdWheels", RecordSource{tables, "x_GetCarTCWhell"},
             {column("Ráfky", trimmed("Rim")), column("Pneumatiky", "Pneu"), column("Poznámka", "Note").wrapped(),
              column("", trimmed("Alternativ")).centred().width(2)})
            .read_only()
            .visible_rows(3)
            .row_colours([](const TableRow& row) { return wheel_colour(row["Alternativ"].text()); });
    const Grid emissions =
        grid("grdEmissions", RecordSource{tables, "x_GetCarTCEmis"}, {column("Číslo emisní směrnice", "Val").wrapped()})
            .read_only()
            .visible_rows(3);

    // The message group is always present, with empty boxes when there is no warning, so the
    // layout does not depend on the reply.
    set_body(Column{
        viewer_banner(workstation.host, "Technický průkaz"),
        Row{Column{label("Technická data").bold(), technical.tall()}.wide().tall(),
            Column{label("Výbava").bold(), equipment.tall()}.wide().tall()}
            .tall(),
        Row{Column{label("Kola a pneumatiky").bold(), wheels}.wide(), Column{label("Emise").bold(), emissions}.wide()},
        Row{Group{"Výstraha", Row{box("txtWarningCod", warning_code).read_only().width(5),
                                  box("txtWarMes", warning_message).read_only().width(50)}},
            Column{box("txtTowDevice", "Tažné zař.", values.tow_device).read_only().width(20),
                   box("txtCertificateNumber", "TP číslo", values.certificate_number).read_only().width(20),
                   box("txtColour", "Barva", values.colour).read_only().width(20)}},
        Row{Stretch{}, exit_button().as_default()},
    });
    technical->setFocus();
}

} // namespace zur
