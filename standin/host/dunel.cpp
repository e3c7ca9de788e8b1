#include "standin/host/dunel.h"

#include "platform/core/files.h"
#include "platform/tables/table.h"
#include "platform/ui/desktop.h"
#include "standin/host/main_screen.h"
#include "standin/host/sample.h"
#include "standin/host/tables.h"

namespace zur::standin {

DunelSystemObject::DunelSystemObject(const Installation& installation) : supported{brands::ferok, brands::ferok_fleet}
{
    // With the separator at the end, as the host writes its folders.
    cfn_root = installation.folder() + '/';
    cfn_dataroot = installation.data_root() + '/';
    cfn_systemroot = installation.system_root() + '/';
    cfn_khdisk = installation.import_folder() + '/';
    cfl_kvorroot = installation.program_folder() + '/';
    cfl_apptemp = installation.temporary_folder() + '/';

    ckodfirmy = sample::company_code;
    f_id = sample::establishment;
    iNarodspec = 1;
    cez_za_stat = "CZ";
    iez_vychsplatnost = 14;
    ccurrency_kod = "CZK";
    ccurrency_symbol = "Kč";

    uzi_ID = sample::user_id;
    uzi_uzjm = sample::user_login;
    uzi_jmeno = sample::user_name;
    ouzivatel = {{10, sample::user_phone}, {40, sample::user_email}};
    c_machineid = sample::machine_id;
}

void DunelSystemObject::znacPodpProv(qint64 establishment, int brand)
{
    if (!oBrandSettings)
        return;
    const Table settings = open_table(join_path(cfn_dataroot, table_paths::connection_settings));
    const auto row =
        settings.find_if([&](const TableRow& candidate) { return candidate["f_id"].integer() == establishment; });
    if (!row)
        return;
    (*oBrandSettings)[{establishment, brand}] = std::make_shared<SettingsRecord>(SettingsRecord{
        .f_id = establishment,
        .OrgId = (*row)["OrgId"].text(),
        .ClientId = (*row)["ClientId"].text(),
        .Certificat = (*row)["Certificat"].text(),
        .p_korvel = (*row)["p_korvel"].text(),
        .p_flags = (*row)["p_flags"].integer(),
        .npc = (*row)["npc"].integer(),
    });
}

void TableLanguageManager::popload(const QString& path)
{
    for (const TableRow& row : open_table(path).rows())
        texts_[row["klic"].trimmed()] = row["text"].text();
}

QString TableLanguageManager::PS(const QString& key)
{
    const auto text = texts_.find(key.trimmed());
    return text == texts_.end() ? key : text->second;
}

void RecordingErrorHandler::Handle(const QString& reporter, const Error& error)
{
    handled_.push_back({reporter, error});
    const QString text = QString{"%1: chyba %2 v %3, řádek %4: %5"}.arg(
        reporter, QString::number(error.number), error.procedure(), QString::number(error.line()), error.message);
    append_text_file(log_file_, display(desktop_.clock().now()) + ' ' + text + "\r\n");
    if (!lPreskocDialog)
        desktop_.message(text, Icon::stop, "Chyba");
}

bool TableWebServiceLog::vytvor_LOG()
{
    return file_exists(path_);
}

void TableWebServiceLog::DO(const Ws_log& record)
{
    open_table(path_).append({{"Cas", clock_.now()},
                              {"id_oper", record.id_oper},
                              {"result", record.result},
                              {"log", record.log},
                              {"uzivatel", record.uzivatel},
                              {"logTabulka", record.logTabulka}});
}

Dunel::Dunel(const Installation& installation, Desktop& desktop)
    : installation_{installation},
      system_{installation},
      errors_{desktop, join_path(installation.system_root(), "Chyby.log")},
      log_{desktop.clock(), join_path(installation.system_root(), web_service_log_path)}
{
    installation_.check();
    for (const char* path : language_paths)
        language_.popload(join_path(installation_.folder(), path));
    screen_ = std::make_unique<MainScreen>(system_);
    desktop.set_main_screen(*screen_);
}

Dunel::~Dunel() = default;

QWidget& Dunel::main_screen()
{
    return *screen_;
}

QWidget* Dunel::goAutoDunel()
{
    return screen_->goAutoDunel();
}

} // namespace zur::standin
