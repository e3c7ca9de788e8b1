#include "console/console_window.h"
#include "console/update_record.h"
#include "customer/search_window.h"
#include "customer/sync_window.h"
#include "tests/console/console_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace zur {
namespace {

using standin::samples::new_car;
using testing::ElementsAre;
using testing::IsEmpty;
namespace table_paths = standin::table_paths;

// Throws on an unknown name, so a renamed button ends the test with that name in the message
// instead of a null dereference. Nested children are searched too, which finds the buttons on the
// tab pages.
QAbstractButton& button_of(const QWidget& window, const QString& name)
{
    auto* const button = window.findChild<QAbstractButton*>(name);
    if (!button)
        throw Error{errors::file_not_found, "No button " + name};
    return *button;
}

// A missing label gives a marker text rather than an empty one, so a check for an empty value
// fails when the label itself is gone.
QString text_of(const QWidget& window, const QString& name)
{
    if (const auto* label = window.findChild<QLabel*>(name))
        return label->text();
    return "(no " + name + ")";
}

class Console : public ConsoleTest {
protected:
    Console() { panel.Parametry->p_korvel = "K417"; }

    /// A console as it stands when it appears, without showing it.
    std::unique_ptr<frm_all_zur> console(const QString& VIN = {}, qint64 Z_ID = 0)
    {
        auto made = std::make_unique<frm_all_zur>(workstation, VIN, Z_ID);
        made->refresh();
        return made;
    }

    /// Writes a delivery file into `Import\` + `subfolder` under the import root.
    void deliver_to(const QString& subfolder, const QString& name, const QStringList& lines) const
    {
        const QString folder = join_path(import_folder(), subfolder);
        make_folder(folder);
        write_text_file(join_path(folder, name), lines.join("\r\n") + "\r\n");
    }

    // Windows in the order they opened, noted by the handlers of the first test, which clears the
    // list for each case. The test of the window buttons has a local list of the same name that
    // hides it.
    QStringList opened;
};

TEST_F(Console, LooksUpWithTheTrimmedVinAndViewsTheCustomerOnlyWhenOneWasGiven)
{
    struct Case {
        QString VIN;
        qint64 Z_ID;
        QStringList opened;
        // The packet list gets the VIN as the console was given it, blanks included, or no value
        // at all when it was empty. The car search and the prepaid window get it trimmed.
        std::optional<QString> packet_vin;
        QString prepaid_vin;
    };
    const QString vin = new_car.vin;
    const Case cases[] = {
        {"", 0, {"customer search 0 ''", "car search ''"}, std::nullopt, ""},
        {"  " + vin + " ",
         4711,
         {"customer search 0 ''", "car search '" + vin + "'", "customer 4711 view only automat"},
         "  " + vin + " ",
         vin},
    };
    host.has_packet_list = true;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.VIN.toStdString());
        opened.clear();
        host.package_lists.clear();
        QString prepaid_box;
        bool prepaid_box_free = false;
        user.on("frm_getprepaidservicebusinesscase", [&](Window& prepaid) {
            const auto* box = prepaid.findChild<QLineEdit*>("txtIVIN");
            prepaid_box = box->text();
            prepaid_box_free = box->isEnabled();
        });
        // Nothing is noted about this window; the handler is there so that unmet() reports it if
        // no click opens it.
        user.on("frm_test_getconfigorcommissiondetail", [](Window&) {});
        user.on("frm_free_getcarset", [&](Window& shown) {
            opened << "car search '" + shown.findChild<QLineEdit*>("txtIVIN")->text() + "'";
        });
        user.on("frm_free_getcustomerset", [&](Window& shown) {
            const auto& search = dynamic_cast<const frm_free_getcustomerset&>(shown);
            // The five criteria are joined without a separator, so anything filled in would show
            // between the quotes; '' means that all of them are empty.
            opened << QString{"customer search %1 '%2'"}
                          .arg(search.Prevzit)
                          .arg(QStringList{search.ico, search.Prijmeni, search.Jmeno, search.Ulice, search.Mesto}.join(
                              ""));
            EXPECT_TRUE(search.findChild<QAbstractButton*>("cmdPrevzit")->isHidden());
        });
        // Registered only where an id is given: with Z_ID 0 cmdPorovnat is disabled, click() on a
        // disabled button does nothing, and the handler would be left unmet.
        if (given.Z_ID != 0)
            user.on("_insertupdatecustomer", [&](Window& shown) {
                const auto& view = dynamic_cast<const _insertupdatecustomer&>(shown);
                opened << QString{"customer %1%2%3"}
                              .arg(view.Z_ID)
                              .arg(view.View_Only ? " view only" : "")
                              .arg(view.Automat ? " automat" : "");
                shown.way_out()->click();
            });
        user.on("frm_all_zur", [&](Window& shown) {
            const QAbstractButton& synchro = button_of(shown, "cmdPorovnat");
            EXPECT_EQ(synchro.isEnabled(), given.Z_ID != 0);
            EXPECT_EQ(synchro.toolTip(),
                      given.Z_ID != 0 ? "Zobrazení údajů zákazníka 4711 a porovnání s údaji v ZUR" : QString{});
            // The click order fixes the order in opened: customer search, car search, then the
            // customer if there is one.
            for (const char* name :
                 {"cmdGetCustomerSet", "cmdGetCarSet", "cmdPorovnat", "cmdPakety", "Command1", "cmdConfig"})
                button_of(shown, name).click();
        });

        show_console(workstation, given.VIN, given.Z_ID);

        EXPECT_EQ(opened, given.opened);
        // Nothing is sent for the view of the customer.
        EXPECT_THAT(service.operations(), testing::Not(testing::Contains("InsertUpdateCustomer")));
        ASSERT_EQ(host.package_lists.size(), 1U);
        EXPECT_EQ(host.package_lists[0].vin, given.packet_vin);
        EXPECT_EQ(prepaid_box, given.prepaid_vin);
        EXPECT_EQ(prepaid_box_free, given.VIN.isEmpty());
        EXPECT_THAT(user.unmet(), IsEmpty());
    }

    // Without the host's brand module the packet button does nothing.
    host.has_packet_list = false;
    const std::size_t boxes = user.boxes().size();
    // The temporary console lives to the end of this statement, long enough for the click.
    button_of(*console(), "cmdPakety").click();
    EXPECT_EQ(user.boxes().size(), boxes);
}

TEST_F(Console, ShowsTheSettingsOfTheFleetPanelWhenBothAreMountedAndThePortalWhileTheMarkerLies)
{
    const QStringList shown_values{"txtServer",   "txtBID",  "txtCountry",    "txtLanguage",   "txtOrgId",
                                   "txtClientId", "txtHost", "txtServerSOAP", "txtCertificat", "txtKodDealera"};
    const auto values = [&] {
        const auto window = console();
        QStringList texts;
        for (const QString& name : shown_values)
            texts << text_of(*window, name);
        return texts;
    };
    const QString production = workstation.settings.prod_origin;
    EXPECT_THAT(values(), ElementsAre(panel.endpoints.HTTPServer, "260", "CZE", "CZ", "20417", "A1", "zur.example",
                                      panel.endpoints.HTTPServerSOAP, "Autocentrum Říčany", "K417"));
    EXPECT_TRUE(panel.endpoints.HTTPServer.startsWith(production));

    Connection fleet{host.system};
    fleet.Country = "SVK";
    fleet.Language = "SK";
    fleet.Parametry = std::make_shared<SettingsRecord>(
        SettingsRecord{.OrgId = "40112", .ClientId = "F7", .Certificat = "Flotila Žilina", .p_korvel = "F112"});
    fleet.endpoints = Endpoints::test(workstation.settings);
    // A plain pointer to a local. It is set back to null below, before fleet goes out of scope.
    workstation.goZURFleet = &fleet;
    EXPECT_THAT(values(),
                ElementsAre(fleet.endpoints.HTTPServer, "260", "SVK", "SK", "40112", "F7", fleet.endpoints.HTTPHostSOAP,
                            fleet.endpoints.HTTPServerSOAP, "Flotila Žilina", "F112"));

    // An empty file is enough, as its presence alone counts. It lies one folder above the host's
    // and overrides the server of the fleet panel, which is still mounted.
    write_file(file(join_path(host.folder, "..\\Server.par")), {});
    EXPECT_EQ(values().at(0), workstation.settings.override_endpoint);

    // Without a panel nothing is filled, and the console opens all the same.
    workstation.goZUR = nullptr;
    workstation.goZURFleet = nullptr;
    // A missing label would add its "(no ...)" text here, so an empty result also shows that all
    // ten labels exist.
    EXPECT_EQ(values().join(""), "");
    user.on("frm_all_zur", [](Window&) {});
    show_console(workstation, {}, 0);
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(Console, EachImportButtonReadsTheFolderOfItsOwnFileAndRunsOncePerOpening)
{
    Table actions = make_table(table_paths::recall_actions);
    make_table(table_paths::recall_vins);
    make_table(table_paths::recall_work);
    {
        // Nothing has been delivered yet, so no import button has a folder to read and all six are
        // disabled.
        const auto window = console();
        for (const char* name : {"cmdKmenDat", "cmdAkce", "cmdAkceQXV", "cmdAkceQXN", "cmdAkceOryn", "cmdAkcePelm"})
            EXPECT_FALSE(button_of(*window, name).isEnabled()) << name;
    }

    const QString header = "'KodSI','fabrikant','problem','Typorig'";
    deliver_to("", "V_sda_def.da0", {header, "'V3C1-2024-01','V','Aktualizace řídicí jednotky',''"});
    deliver_to("010\\", "N_sda_def.da0", {header, "'N8D2-2024-03','N','Výměna airbagu',''"});
    deliver_to("", "C_NV_TYP3.da0", {"'TYP','NAZEV'", "'LP21K4','Ferok Lipan 1.5 Komfort'"});
    {
        const auto window = console();
        // The index is that of the brand in recall_brands: 1 reads the V_ files and 2 the N_
        // files. The N_ file lies only in its brand's folder 010, so that folder is the one kept.
        EXPECT_EQ(window->recall_folders[1], join_path(host.system.cfn_khdisk, "Import\\"));
        EXPECT_EQ(window->recall_folders[2], join_path(host.system.cfn_khdisk, "Import\\010\\"));
    }
    user.on("frm_all_zur", [&](Window& shown) {
        for (const char* name : {"cmdAkce", "cmdAkceOryn", "cmdAkcePelm"})
            EXPECT_FALSE(button_of(shown, name).isEnabled()) << name;
        for (const char* name : {"cmdAkceQXV", "cmdAkceQXN"}) {
            ASSERT_TRUE(button_of(shown, name).isEnabled()) << name;
            button_of(shown, name).click();
            // A finished import disables its button, which keeps a second click from running it
            // again.
            EXPECT_FALSE(button_of(shown, name).isEnabled()) << name;
        }
        // The code list's table is missing: nothing ran, and the button may be pressed again.
        QAbstractButton& code_list = button_of(shown, "cmdKmenDat");
        code_list.click();
        EXPECT_TRUE(code_list.isEnabled());
        make_table(table_paths::vehicle_code_list);
        code_list.click();
        EXPECT_FALSE(code_list.isEnabled());
    });
    show_console(workstation, {}, 0, 2);

    // Both brands share id 10 and differ in Typ. Typorig was empty in the files, so the code comes
    // from the start of KodSI: V3C1-2024-01 gives V3C1.
    EXPECT_THAT(lines_of(actions, {"Znac_ID", "Typ", "Typorig"}), ElementsAre("10 KV V3C1", "10 KN N8D2"));
    EXPECT_THAT(lines_of(open_table(data_file(table_paths::vehicle_code_list)), {"TYP"}), ElementsAre("LP21K4"));
    // Three boxes for four clicks: the click that found no table raised none.
    EXPECT_THAT(user.box_texts(), ElementsAre("Číselník Akcí byl naimportován", "Číselník Akcí byl naimportován",
                                              "Číselník vozidel byl naimportován"));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(Console, TheProgressOfAnImportShowsWhollyWithinTheConsole)
{
    make_table(table_paths::vehicle_code_list);
    deliver_to("", "C_NV_TYP3.da0", {"'TYP','NAZEV'", "'LP21K4','Ferok Lipan 1.5 Komfort'"});
    QWidget* shown_console = nullptr;
    QStringList seen;
    // Runs while a message box is up, which is when the progress box still stands and can be
    // measured.
    user.on_box = [&](const Message&) {
        const auto* progress = shown_console ? shown_console->findChild<QWidget*>("goInfo") : nullptr;
        ASSERT_NE(progress, nullptr);
        // geometry() is in the coordinates of the parent, here the console, so it can be held
        // against the console's own rect().
        EXPECT_TRUE(shown_console->rect().contains(progress->geometry()))
            << progress->x() << "+" << progress->width() << " in " << shown_console->width();
        for (const QLabel* label : progress->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            seen << label->text();
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        const auto* line = progress->findChild<QLineEdit*>("txtInfo");
        ASSERT_NE(line, nullptr);
        seen << line->text();
        EXPECT_GE(line->contentsRect().width() - 4, line->fontMetrics().horizontalAdvance(line->text()));
    };
    user.on("frm_all_zur", [&](Window& shown) {
        shown_console = &shown;
        button_of(shown, "cmdKmenDat").click();
    });
    show_console(workstation, {}, 0, 2);

    EXPECT_THAT(seen, ElementsAre("Popis operace", "Import C_NV_TYP3.da0"));
    EXPECT_THAT(user.box_texts(), ElementsAre("Číselník vozidel byl naimportován"));
}

TEST_F(Console, TheDownloadButtonsRecordTheUpdateAlsoWhenTheirWindowWillNotOpen)
{
    const QString record = file(update_record_path(host.system));
    workstation.goZUR = nullptr;
    const auto window = console();
    for (const char* name : {"cmdGetDealers", "cmdGetPakets"}) {
        // Removed before each click, so that each button has to write the record itself.
        remove_file(record);
        button_of(*window, name).click();
        EXPECT_EQ(read_file(record), "20240702") << name;
    }
    EXPECT_THAT(service.received(), IsEmpty());
}

TEST_F(Console, EachWindowButtonOpensItsWindowAndTheDownloadsRecordTheUpdateWhenItHasClosed)
{
    make_table(table_paths::packet_groups);
    make_table(table_paths::packet_items);
    const QString record = file(update_record_path(host.system));
    QStringList opened;
    for (const char* name : {"frm_free_dealers", "frm_free_getcarservicepacketcatalogversionsset",
                             "frm_test_getversioninfo", "frm_free_certifikat"})
        user.on(name, [&opened, &record, name](Window& shown) {
            // The record must not exist yet when a window opens. A write that came too early would
            // add " recorded" and fail the comparison below.
            opened << QString{name} + (file_exists(record) ? " recorded" : "");
            shown.way_out()->click();
        });
    QStringList recorded;
    user.on("frm_all_zur", [&](Window& shown) {
        for (const char* name : {"cmdGetDealers", "cmdGetPakets", "cmdGetVersionInfo", "cmdCertificate"}) {
            // A record left by the button before would otherwise count for this one.
            remove_file(record);
            button_of(shown, name).click();
            recorded << (file_exists(record) ? QString{read_file(record)} : QString{});
        }
    });
    show_console(workstation, {}, 0);

    EXPECT_THAT(opened, ElementsAre("frm_free_dealers", "frm_free_getcarservicepacketcatalogversionsset",
                                    "frm_test_getversioninfo", "frm_free_certifikat"));
    EXPECT_THAT(recorded, ElementsAre("20240702", "20240702", "", ""));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

TEST_F(Console, ADoubleClickOnTheSettingsFillsTheStockCodesAndTheConsoleClosesWhatItMade)
{
    Settings with_prefix = workstation.settings;
    with_prefix.vin_prefix = "TFK";
    // A second workstation over the same host and desktop, made with the changed settings. The
    // panel has to be mounted on it separately.
    Workstation maker{host, with_prefix, clock, desktop};
    maker.goZUR = &panel;
    Table stock = make_table(table_paths::stock);
    // Only the VIN is set; comiseyear, VUZ_ID and zur_car_id are what the double-click has to fill
    // in.
    stock.append({{"Ciskar", new_car.vin}});
    // A table the host had open and selected beforehand. The console must leave it selected when
    // it closes.
    host.tables.create("c_hostova", Layout{fields::text("x", 1)});
    host.tables.select("c_hostova");

    user.answer("Doplnit kódy do dat nových vozidel?", standin::Choice::yes);
    QStringList made;
    user.on("frm_all_zur", [&](Window& shown) {
        // The frame takes the double-click on any of its values.
        QTest::mouseDClick(shown.findChild<QLabel*>("txtOrgId"), Qt::LeftButton);
        EXPECT_EQ(text_of(shown, "txtHost"), "");
        // Copied while the window is open, because the names are checked after it has closed. The
        // cast is unchecked and rests on the window name the handler was registered for.
        made = static_cast<frm_all_zur&>(shown).UsedCursor.names();
        // Selects a table the console made, so that closing it takes the selection away and
        // c_hostova has to be selected again.
        host.tables.select("x_GetCarPriceDetail");
    });
    show_console(maker, {}, 0);

    EXPECT_THAT(lines_of(stock, {"comiseyear", "VUZ_ID", "zur_car_id"}),
                ElementsAre(QString{"2024 %1 %2"}.arg(new_car.commission).arg(new_car.id)));
    // Keeps the loop below from passing on an empty list.
    EXPECT_THAT(made, testing::Contains("x_GetCarPriceDetail"));
    for (const QString& name : made)
        EXPECT_FALSE(host.tables.is_open(name)) << name.toStdString();
    EXPECT_EQ(host.tables.selected_alias(), "c_hostova");
}

TEST_F(Console, OpensOnThePageOfTheReferenceDataWhenAskedForPageTwoAndMarksTestMode)
{
    QStringList seen;
    const auto note = [&](Window& shown) {
        const auto* pages = shown.findChild<QTabWidget*>("Pageframe1");
        // isVisibleTo asks whether the label would show if the window did, so the answer does not
        // depend on the window being on screen.
        const bool marked = shown.findChild<QLabel*>("lblTest")->isVisibleTo(&shown);
        seen << pages->tabText(pages->currentIndex()) + (marked ? " TESTOVACÍ SERVER" : "");
    };
    // Page 3 opens on the first page, as 1 does, and is the only pass in test mode.
    for (const int page : {2, 1, 3}) {
        host.system.ZUR_TEST = page == 3;
        user.on("frm_all_zur", note);
        open_console(workstation, page);
    }
    EXPECT_THAT(seen,
                ElementsAre("Servisní služby, číselníky", "Zákazník, Vozidlo", "Zákazník, Vozidlo TESTOVACÍ SERVER"));
    EXPECT_THAT(user.unmet(), IsEmpty());
}

} // namespace
} // namespace zur
