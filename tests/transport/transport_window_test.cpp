#include "platform/core/text.h"
#include "tests/transport/transport_fixture.h"
#include "transport/archive.h"
#include "transport/transport_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>

namespace zur {
namespace {

using standin::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TransportWindow : public TransportTest {
protected:
    std::unique_ptr<frmkomunik016> shown_window()
    {
        auto window = frmkomunik016::create(workstation);
        EXPECT_TRUE(window);
        if (window)
            window->show();
        return window;
    }

    QString shown_error(const frmkomunik016& window) const
    {
        return window.findChild<QPlainTextEdit*>("edtErr")->toPlainText();
    }

    QString label_text(const frmkomunik016& window, const char* name) const
    {
        return window.findChild<QLabel*>(name)->text();
    }

    void block_sending(const char* from, const char* until) const
    {
        make_folder(system_file("Service"));
        write_text_file(system_file("Service\\CDBLOCK_OD.TXT"), from);
        write_text_file(system_file("Service\\CDBLOCK_DO.TXT"), until);
    }

    /// A file of a developer's canned replies for the operation's folder.
    void can(const QString& folder, const QString& name, const QByteArray& bytes) const
    {
        const QString path = file(join_path(host.system.cfl_kvorroot, "zur\\xml\\" + folder));
        make_folder(path);
        write_file(path + '/' + name, bytes);
    }
};

TEST_F(TransportWindow, IsMadeOnlyWhileAPanelCanSend)
{
    Connection fleet{host.system};
    const struct {
        const char* what;
        std::function<void()> arrange;
        bool made;
    } cases[] = {
        {"a host panel", [] {}, true},
        {"no panel", [&] { workstation.goZUR = nullptr; }, false},
        {"a host panel without a certificate name", [&] { panel.Parametry->Certificat = "   "; }, false},
        {"a host panel that does not work", [&] { panel.NEFUNGUJE = true; }, false},
        {"a fleet panel alone", [&] { workstation.goZUR = nullptr, workstation.goZURFleet = &fleet; }, true},
        {"a fleet panel that does not work", [&] { workstation.goZURFleet = &fleet, fleet.NEFUNGUJE = true; }, true},
        {"a fleet panel without a certificate name beside a host panel",
         [&] { workstation.goZURFleet = &fleet, fleet.Parametry->Certificat = ""; }, false},
        {"the block window", [&] { block_sending("20240702083014", "20240702083016"); }, false},
        {"a block window that has not begun", [&] { block_sending("20240702083016", "20240702090000"); }, true},
    };
    for (const auto& [what, arrange, made] : cases) {
        SCOPED_TRACE(what);
        panel.Parametry->Certificat = certificate_name;
        panel.NEFUNGUJE = false;
        fleet.Parametry->Certificat = "Flotila Říčany";
        fleet.NEFUNGUJE = false;
        workstation.goZUR = &panel;
        workstation.goZURFleet = nullptr;
        remove_file(system_file("Service\\CDBLOCK_OD.TXT"));
        arrange();

        EXPECT_EQ(frmkomunik016::create(workstation) != nullptr, made);
    }
    EXPECT_THAT(user.boxes(), IsEmpty());
    EXPECT_THAT(host.errors.handled, IsEmpty());
}

TEST_F(TransportWindow, TheBlockIsExplainedOnlyToTheMakersAndTheDemoAccount)
{
    block_sending("20240702080000", "20240702090000");
    const std::tuple<qint64, const char*, bool> users[] = {
        {-1, "servis", true}, {-1, "novak", false}, {-10, "DEMO", true}, {7, "DEMO", false}};
    for (const auto& [id, login, told] : users) {
        host.system.uzi_ID = id;
        host.system.uzi_uzjm = login;
        const auto before = user.boxes().size();
        EXPECT_FALSE(frmkomunik016::create(workstation));
        EXPECT_EQ(user.boxes().size() - before, told ? 1U : 0U) << login;
    }
    EXPECT_EQ(user.boxes().front(), (Message{"Blokované odesílání do 20240702090000", Icon::stop, "ZUR", 3s}));
}

TEST_F(TransportWindow, TakesTheFleetPanelsCertificateAndTestBitButTheHostPanelsEndpoints)
{
    Connection fleet{host.system};
    fleet.Parametry->Certificat = "Flotila Říčany";
    fleet.endpoints = Endpoints::test(workstation.settings);
    const struct {
        QString company;
        qint64 host_flags;
        bool with_fleet;
        qint64 fleet_flags;
        bool test_mode;
    } cases[] = {
        {"ABC", 0, false, 0, false}, {"FER12", 0, false, 0, true}, {"ABC", 2, false, 0, true},
        {"ABC", 1, false, 0, false}, {"ABC", 2, true, 0, false},   {"ABC", 0, true, 3, true},
    };
    for (const auto& [company, host_flags, with_fleet, fleet_flags, test_mode] : cases) {
        SCOPED_TRACE(testing::Message{} << company.toStdString() << ' ' << host_flags << ' ' << fleet_flags);
        host.system.ZUR_TEST = false;
        host.system.ckodfirmy = company;
        panel.Parametry->p_flags = host_flags;
        fleet.Parametry->p_flags = fleet_flags;
        workstation.goZURFleet = with_fleet ? &fleet : nullptr;

        const auto window = frmkomunik016::create(workstation);
        ASSERT_TRUE(window);
        EXPECT_EQ(host.system.ZUR_TEST, test_mode);
        EXPECT_EQ(window->findChild<QLabel*>("lblTest")->isVisibleTo(window.get()), test_mode);
        EXPECT_EQ(window->route.Certificat, with_fleet ? "Flotila Říčany" : certificate_name);
        EXPECT_EQ(window->route.Server, panel.endpoints.HTTPServer);
        EXPECT_EQ(window->route.SOAPAction, R"("")");
    }
}

TEST_F(TransportWindow, ACompletedCallIsArchivedAndGoesToTheWebServiceLog)
{
    const struct {
        Request request;
        QString folder;
        QString path;
        QString content_type;
        std::vector<Ws_log> records;
    } cases[] = {
        {request(operations::GetDealers), "GetDea", "/zur/cdbservice", "Text/xml", {{1636, 1, "", "Nováková Jana", 0}}},
        {request(operations::GetCarsOnRoad2), "GetCarOnR", "/zur/ZURCarService", "text/xml; charset=UTF-8", {}},
    };
    for (const auto& [sent, folder, path, content_type, records] : cases) {
        SCOPED_TRACE(sent.operation.toStdString());
        host.log.records.clear();
        const auto window = shown_window();

        EXPECT_EQ(window->DO(sent.operation, sent.text, sent.service), 0);

        EXPECT_EQ(window->lcchyba, "");
        EXPECT_EQ(window->lnchyba, 0);
        EXPECT_EQ(label_text(*window, "lblerrcode"), "Stav:");
        EXPECT_EQ(window->height(), 65);
        const standin::Received received = service.last();
        EXPECT_EQ(received.path, path);
        EXPECT_EQ(received.header("Content-Type"), content_type);
        EXPECT_EQ(received.header("SOAPAction"), R"("")");
        EXPECT_EQ(received.certificate, certificate_name);
        EXPECT_EQ(received.body, sent.text.toUtf8());
        EXPECT_THAT(archive(folder), Contains("S_20240702083015.xml"));
        EXPECT_EQ(archived(folder, "S_20240702083015.xml"), sent.text);
        EXPECT_EQ(host.log.records, records);
    }
    EXPECT_EQ(service.last().header("Host"), "zur.example");
    EXPECT_EQ(error_log(), "");

    host.log.available = false;
    host.log.records.clear();
    const Request dealers = request(operations::GetDealers);
    EXPECT_EQ(shown_window()->DO(dealers.operation, dealers.text), 0);
    EXPECT_THAT(host.log.records, IsEmpty());
}

TEST_F(TransportWindow, AFailedCallIsShownAndLogged)
{
    const QString connection_hint = "Server ZUR neodpovídá.\n\nZkontrolujte Vaše internetové připojení.\n..";
    const struct {
        const char* what;
        std::function<void(frmkomunik016&)> arrange;
        const char* rcval;
        QString report;
        bool _odesilat;
    } cases[] = {
        {"a refused connection", [&](frmkomunik016&) { service.stop(); }, "1429",
         "Error: 1429 - Nelze se spojit se serverem", false},
        {"an empty reply", [&](frmkomunik016&) { service.script(Response::empty()); }, "-99", "Služba neodpověděla",
         true},
        {"a certificate that is not in the store", [](frmkomunik016& window) { window.route.Certificat = "Cizí"; },
         "1429", "Error: 1429 - V úložišti certifikátů chybí klientský certifikát Cizí", true},
        {"a host that is not found",
         [](frmkomunik016& window) { window.route.Server = "https://no..such.invalid/zur/cdbservice"; }, "1429",
         connection_hint, true},
        {"a server whose certificate bears another name",
         [](frmkomunik016& window) { window.route.Server.replace("localhost", "127.0.0.1"); }, "1429",
         "Error: 1429 - Certifikát serveru není důvěryhodný", true},
        {"a gateway's page", [&](frmkomunik016&) { service.script(Response::gateway_page()); }, "-99",
         "Služba nevrátila odpověď", true},
        {"a server's page of error 500", [&](frmkomunik016&) { service.script(Response::gateway_page(500)); }, "-99",
         "Služba nevrátila odpověď", true},
        {"a fault", [&](frmkomunik016&) { service.script(Response::fault("soapenv:Server", "Chyba <serveru>")); },
         "-95", "Služba vrátila chybu: soapenv:Server - Chyba <serveru>", true},
    };
    const Request detail = request(operations::GetCustomerDetail, [](XmlWriter& xml) {
        xml.empty("Zur:CustomerSet", {{"CustId", "700102"}});
    });
    for (const auto& [what, arrange, rcval, report, _odesilat] : cases) {
        SCOPED_TRACE(what);
        clock.set({2024, 7, 2, 8, 30, 15});
        clock.forget_waits();
        host.log.records.clear();
        const QString log_before = error_log();
        const auto window = shown_window();
        window->_odesilat = _odesilat;
        arrange(*window);

        EXPECT_EQ(window->DO(detail.operation, detail.text), -1);

        service.start();
        EXPECT_EQ(window->rcval, rcval);
        EXPECT_EQ(window->rcmsg, window->lcchyba);
        EXPECT_EQ(QString::number(window->lnchyba).rightJustified(3), rcval);
        EXPECT_EQ(shown_error(*window), report);
        EXPECT_EQ(label_text(*window, "lblerrcode"), "Vrácený chybový kód");
        EXPECT_EQ(label_text(*window, "txtInfo"), "Vrácený chybový kód " + QString{rcval}.trimmed())
            << "no longer the call under way";
        EXPECT_EQ(window->height(), 300);
        EXPECT_THAT(clock.waits(), ElementsAre(100ms, 20s));
        EXPECT_EQ(error_log(),
                  log_before + "\r\n### GetCustomerDetail\r\n" + shown_error(*window) + "02.07.2024 08:30:15");
        EXPECT_THAT(archive("GetCusDet"), Contains("S_20240702083015.xml"));
        EXPECT_EQ(archived("GetCusDet", "S_20240702083015.xml"), detail.text);
        if (_odesilat)
            EXPECT_THAT(host.log.records, ElementsAre(Ws_log{1633, 0, shown_error(*window), "Nováková Jana", 1}));
        else
            EXPECT_THAT(host.log.records, IsEmpty());
    }
}

TEST_F(TransportWindow, TheErrorIsShownAsLongAsTheCallerWants)
{
    const struct {
        bool ukazerr;
        bool _tichy_rezim;
        std::vector<Duration> waits;
        int height;
    } cases[] = {{true, false, {100ms, 20s}, 300}, {true, true, {100ms, 100ms}, 300}, {false, false, {100ms}, 65}};
    service.stop();
    const Request dealers = request(operations::GetDealers);
    for (const auto& [ukazerr, _tichy_rezim, waits, height] : cases) {
        clock.forget_waits();
        const auto window = shown_window();
        window->ukazerr = ukazerr;
        window->_tichy_rezim = _tichy_rezim;

        EXPECT_EQ(window->DO(dealers.operation, dealers.text), -1);

        EXPECT_EQ(clock.waits(), waits);
        EXPECT_EQ(window->height(), height);
        EXPECT_EQ(window->findChild<QPlainTextEdit*>("edtErr")->isVisibleTo(window.get()), ukazerr);
    }
}

TEST_F(TransportWindow, StandsAtTheTopOfTheHostsWindowAndShowsItsErrorWithinTheScreen)
{
    Window host_window{desktop, "frm_hostitel", "Zakázka"};
    host_window.set_body(Column{label("lblZakazka", "Zakázka 240117"), host_window.exit_button()});
    host_window.show();
    const QRect usable = host_window.screen()->availableGeometry();
    service.stop();
    const Request dealers = request(operations::GetDealers);
    // The user has left the host's window high on the screen, or low.
    for (const int host_top : {usable.top() + 40, usable.bottom() - 120}) {
        SCOPED_TRACE(host_top);
        host_window.move(host_window.x(), host_top);
        QApplication::setActiveWindow(&host_window);
        const auto window = shown_window();
        const QRect running = window->frameGeometry();
        EXPECT_EQ(running.top(), host_top);
        EXPECT_NEAR(running.center().x(), usable.center().x(), 1);

        EXPECT_EQ(window->DO(dealers.operation, dealers.text), -1);

        const QRect failed = window->frameGeometry();
        EXPECT_EQ(window->height(), 300);
        EXPECT_TRUE(usable.contains(failed)) << failed.top() << " " << failed.bottom();
        EXPECT_EQ(failed.left(), running.left());
        EXPECT_EQ(failed.top(), std::min(host_top, usable.bottom() + 1 - failed.height()));
    }
}

TEST_F(TransportWindow, AnOperationWithoutAParseMethodGetsItsArchiveFolderAndNothingElse)
{
    // A name of the host's web-service log, one of no log at all, and one in small letters only.
    const struct {
        const char* operation;
        const char* folder;
        int lisluzba;
    } cases[] = {
        {"GetSubsidySet", "GetSubSet", 1638},
        {"GetWeatherForecast", "GetWeaFor", 0},
        {"getweatherforecast", "Getweatherforeca", 0},
    };
    host.log.records.clear();
    for (const auto& [operation, folder, lisluzba] : cases) {
        SCOPED_TRACE(operation);
        const auto window = shown_window();

        EXPECT_EQ(window->DO(operation, request(operations::GetDealers).text), -1);

        EXPECT_EQ(window->lnchyba, -1);
        EXPECT_EQ(window->lcchyba, "Služba neexistuje");
        EXPECT_EQ(window->rcval, "");
        EXPECT_EQ(window->rcmsg, "");
        EXPECT_EQ(window->lisluzba, lisluzba);
        EXPECT_EQ(window->lcLogFile, folder);
        EXPECT_TRUE(QDir{system_file("Service\\ArchXML\\" + QString{folder})}.exists());
        EXPECT_THAT(archive(folder), IsEmpty());
        EXPECT_EQ(shown_error(*window), "");
        // The name is shown all the same, as for every call.
        EXPECT_EQ(label_text(*window, "txtSlutzba"), operation);
        EXPECT_EQ(label_text(*window, "txtServer"), operation);
    }
    EXPECT_THAT(QDir{system_file("Service\\ArchXML")}.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
                ElementsAre("GetSubSet", "GetWeaFor", "Getweatherforeca"));
    EXPECT_THAT(service.received(), IsEmpty());
    EXPECT_THAT(clock.waits(), IsEmpty());
    EXPECT_EQ(error_log(), "");
    EXPECT_THAT(host.log.records, IsEmpty());
    EXPECT_THAT(user.boxes(), IsEmpty());
}

TEST_F(TransportWindow, InTestModeOffersAndCommissionsAreRefused)
{
    host.system.ZUR_TEST = true;
    const struct {
        Request request;
        int result;
    } cases[] = {
        {request(operations::InsertCommission), -999},
        {request(operations::InsertUpdateOffer), -999},
        {request(operations::GetOfferState), 0},
    };
    for (const auto& [sent, result] : cases) {
        SCOPED_TRACE(sent.operation.toStdString());
        service.clear_received();
        clock.forget_waits();
        const auto window = shown_window();

        const int returned = window->DO(sent.operation, sent.text, sent.service);

        EXPECT_EQ(returned == -999, result == -999);
        EXPECT_EQ(service.received().size(), result == -999 ? 0U : 1U);
        if (result != -999)
            continue;
        EXPECT_EQ(window->rcval, "-999");
        EXPECT_EQ(window->rcmsg, "Služba nemá testovací server");
        EXPECT_EQ(window->lcchyba, "Služba nemá testovací server");
        EXPECT_EQ(window->lnchyba, -999);
        EXPECT_EQ(label_text(*window, "lblerrcode"), "Vrácený chybový kód");
        EXPECT_THAT(clock.waits(), ElementsAre(100ms));
        EXPECT_THAT(archive(convloguppe(sent.operation)), IsEmpty());
    }
    EXPECT_THAT(error_log().toStdString(), Not(HasSubstr("### Insert")));
    EXPECT_THAT(host.log.records, IsEmpty());
}

TEST_F(TransportWindow, ADevelopersCannedReplyStandsInForZur)
{
    const QString plain = "<Zur:ROOT>Říčany</Zur:ROOT>";
    can("GetDea", "T_.xml", to_cp1250(plain));
    can("GetDea", "t_ok.xml", ("<ok>" + plain + "</ok>").toUtf8());
    can("GetDea", "T_ERR.xml", to_cp1250("<err>" + plain + "</err>"));
    const struct {
        std::vector<Choice> answers;
        QString reply;
    } cases[] = {
        {{Choice::yes}, "<ok>" + plain + "</ok>"},
        {{Choice::no, Choice::yes}, "<err>" + plain + "</err>"},
        {{Choice::none, Choice::none}, plain},
    };
    const Request dealers = request(operations::GetDealers);
    for (const auto& [answers, reply] : cases) {
        SCOPED_TRACE(reply.toStdString());
        clock.set({2024, 7, 2, 8, 30, 15});
        const auto before = user.boxes().size();
        user.answer("Chcete odpověď OK?", answers[0]);
        if (answers.size() > 1)
            user.answer("Chcete odpověď chyby?", answers[1]);
        const auto window = shown_window();

        window->DO(dealers.operation, dealers.text);

        EXPECT_EQ(window->_odpoved, reply);
        EXPECT_EQ(window->Info, "Odpověď T_.XML GetDealers");
        EXPECT_EQ(window->_test, "");
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(254, 215, 160));
        const std::vector<Message> boxes{user.boxes().begin() + static_cast<qsizetype>(before), user.boxes().end()};
        const std::vector<Message> asked{{"Odeslán dotaz na službu GetDea", Icon::information, "SOAP", 3s},
                                         {"Chcete odpověď OK?", Icon::question, "OK", 5s},
                                         {"Chcete odpověď chyby?", Icon::question, "OK", 5s}};
        EXPECT_EQ(boxes, std::vector(asked.begin(), asked.begin() + 1 + static_cast<qsizetype>(answers.size())));
        const QStringList requests = archive("GetDea").filter(QRegularExpression{"^S_"});
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(archived("GetDea", requests.back()), dealers.text);
    }
    EXPECT_THAT(service.received(), IsEmpty());

    // Without a choice on offer nothing is asked, and test mode refuses nothing.
    host.system.ZUR_TEST = true;
    can("InsCom", "T_.xml", "<reply/>");
    const Request commission = request(operations::InsertCommission);
    const auto window = shown_window();
    EXPECT_NE(window->DO(commission.operation, commission.text, commission.service), -999);
    EXPECT_EQ(window->_odpoved, "<reply/>");
    EXPECT_EQ(user.boxes().back().text, "Odeslán dotaz na službu InsCom");
    EXPECT_EQ(archived("InsCom", archive("InsCom").filter(QRegularExpression{"^S_"}).front()), commission.text);
    EXPECT_THAT(service.received(), IsEmpty());
}

TEST_F(TransportWindow, TheDevelopersMarkerFileTurnsTheServletToTheirEndpoint)
{
    write_file(file(join_path(host.folder, "..\\server.PAR")), "");
    const Request dealers = request(operations::GetDealers);
    const auto window = shown_window();

    window->DO(dealers.operation, dealers.text);

    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 128, 255));
    EXPECT_EQ(service.last().port, standin::Port::test);
    EXPECT_EQ(service.last().path, "/zur/developer");
}

TEST(WebServiceLogId, IsTheOperationsWhateverItsCase)
{
    EXPECT_EQ(_pridel_lisluzba("insertBUSINESScase2"), 1617);
    EXPECT_EQ(_pridel_lisluzba("GetOrdersFromEshop"), 1637);
    EXPECT_EQ(_pridel_lisluzba("GetFleetContractSet"), 0);
    EXPECT_EQ(_pridel_lisluzba("GetWeather"), 0);
}

} // namespace
} // namespace zur
