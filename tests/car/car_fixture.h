#pragma once

// The car windows' workstation: the stand-in ZUR over HTTPS, and a host whose vehicle register is a real table file in
// its data root, laid out as the host's installation makes it.

#include "platform/core/files.h"
#include "platform/tables/workspace.h"
#include "standin/host/tables.h"
#include "tests/queries/query_fixture.h"

namespace zur {

class CarTest : public QueryTest {
protected:
    static constexpr qint64 holder = 41;
    static constexpr qint64 lessor = 42;

    CarTest()
    {
        const QString path = register_path();
        make_folder(QFileInfo{path}.path());
        for (const standin::TableFile& file : standin::data_tables())
            if (QString{file.path} == standin::table_paths::cars)
                create_table_file(path, file.layout);
        host.system.relations_available = true;
        station.goZUR = &panel;
        // The query object reads the establishment's settings itself.
        host.system.f_id = 3;
        const QString settings_path = file(join_path(host.system.cfn_dataroot, "016\\free\\NastLirn.dbf"));
        make_folder(QFileInfo{settings_path}.absolutePath());
        using namespace fields;
        create_table_file(settings_path, Layout{integer("f_id"), text("OrgId", 5), text("ClientId", 10),
                                                text("Certificat", 60), text("p_korvel", 5), integer("p_flags")})
            .append({{"f_id", 3}, {"OrgId", "20417"}, {"ClientId", "A1"}, {"Certificat", certificate_name}});
    }

    /// The maker's VINs begin with "TFK".
    Settings car_settings() const
    {
        Settings with_prefix = settings();
        with_prefix.vin_prefix = "TFK";
        return with_prefix;
    }

    QString register_path() const { return file(join_path(host.system.cfn_dataroot, "Vozidla\\Vozid_EV.dbf")); }
    Table cars() const { return open_table(register_path()); }

    /// Adds a car of the maker's, with the values of the sample person's car in the host as a dealer would have them.
    int add_car(const Record& values)
    {
        Record car{{"V_Znac_ID", 16},
                   {"V_VIN", samples::persons_car.vin},
                   {"V_Z_ID", holder},
                   {"V_SPZ", "7B4 1207"},
                   {"V_MODEL", "Ferok Lipan 1.5"},
                   {"V_BARVA", "Modrá"},
                   {"V_K_BARVA", "M4M4"},
                   {"V_DRUH", "LP"},
                   {"V_KOD", "21K4"},
                   {"V_KOD2", "PM6"},
                   {"V_VYKON", "96"},
                   {"V_OBSAH", "1496"},
                   {"V_MODELR", "2023"},
                   {"V_MOT", "FZ15204418"},
                   {"V_PROVED", "FZ15"},
                   {"V_STK", Date{2027, 5, 10}},
                   {"V_EMISE", Date{2027, 5, 10}},
                   {"V_DAT_PROD", Date{2023, 5, 12}}};
        car.merge(values);
        return cars().append(car);
    }

    Record car(qint64 V_ID) const
    {
        const Table table = cars();
        return table.seek("V_ID", V_ID) ? table.record() : Record{};
    }

    /// The workstation of the car windows.
    Workstation station{host, car_settings(), clock, desktop};
};

} // namespace zur
