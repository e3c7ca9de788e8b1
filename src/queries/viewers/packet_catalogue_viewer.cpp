/*
 * Shows a service-packet catalogue as two grids, the groups above and their items below. When the
 * items table is open, the lower grid is tied to the upper one and follows the group chosen there;
 * both read the opener's tables directly.
 */
#include "queries/viewers/packet_catalogue_viewer.h"

namespace zur {

// Only the groups table is required, because the constructor rewinds it without a test. A reply
// without items still opens the window.
std::unique_ptr<frm_free_getcarservicepacketcatalogset>
frm_free_getcarservicepacketcatalogset::create(Workstation& workstation, const Workspace& tables)
{
    if (!tables.is_open("x_PacketCatalogSet"))
        return nullptr;
    return std::unique_ptr<frm_free_getcarservicepacketcatalogset>{
        new frm_free_getcarservicepacketcatalogset{workstation, tables}};
}

frm_free_getcarservicepacketcatalogset::frm_free_getcarservicepacketcatalogset(Workstation& workstation,
                                                                               const Workspace& tables)
    : Window{workstation.desktop, "frm_free_getcarservicepacketcatalogset", "GetPacketCatalogItem"},
      grdPakets{grid("grdPakets", RecordSource{tables, "x_PacketCatalogSet"},
                     {column("Kód", "Code"), column("Popis", "Descriptio").wrapped(), column("Datum", "TimeStamp"),
                      column("Verze", trimmed("Version")).centred()})
                    .read_only()
                    .lines({})
                    .visible_rows(5)},
      grdItems{grid("grdItems", RecordSource{tables, "x_PacketCatalogItem"},
                    {column("Klíč", "Key"), column("Hodnota", "Value"), column("Info 1", "A1").wrapped(),
                     column("Info 2", "A2").wrapped(), column("Info 3", "A3").wrapped()})
                   .read_only()
                   .lines({})
                   .visible_rows(8)}
{
    // The groups are rewound before the items are tied to them, so the first group is the one
    // whose items appear first.
    tables.table("x_PacketCatalogSet").go_top();
    // "ID" is the field that ties an item to its group. Without an items table there is nothing to
    // tie, and the lower grid is left on its own.
    if (tables.is_open("x_PacketCatalogItem"))
        grdItems.follows(grdPakets, "ID");
    allow_close();
    set_body(Column{
        viewer_banner(workstation.host, "Katalog servisních paketů"),
        grdPakets.tall(),
        grdItems.tall(),
        Row{Stretch{}, exit_button("cmdKonec").as_default()},
    });
    // The focus starts on the groups, so the keyboard can move through them at once and the items
    // follow.
    grdPakets->setFocus();
}

} // namespace zur
