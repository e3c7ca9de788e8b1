#pragma once

// `zib_zur2_016`: the builder of the business cases that the host's used-car and rental modules record. Each module
// is a sister program with tables of its own in a data folder of its own, known by its `Memory.dbf`. The builder
// reads them, in a workspace of its own, and writes nothing.
//
//     zib_zur2_016 builder{workstation, CESTA_DATA};
//     if (std::optional<PropertyBag> sale = builder._get_usedcar_object("B24031"))
//         ...
//     else
//         report(builder.iResult, builder.cErrorMessage, builder.cTry);

#include "host/business_case_services.h"
#include "platform/tables/workspace.h"

namespace zur {

class Workstation;

/// A module folder that was not found.
inline constexpr QStringView not_found_folder = u"NENALEZENO";

class zib_zur2_016 final : public Builder {
public:
    /// `folder` is the module's data folder that the host gave, or empty: the folders beside the installation are
    /// then tried. A folder that holds no `Memory.dbf` is "NENALEZENO", and every build of that module fails.
    zib_zur2_016(Workstation& workstation, const QString& folder);

    /// The used-car sale of the contract `key`, kind "11"; nothing when it cannot be built, with the reason in the
    /// result members.
    std::optional<PropertyBag> _get_usedcar_object(const QString& key);
    /// The rental of `key`, kind "13": "F_" and the rental's invoice number, or its contract number with or without
    /// "P_". Nothing when it cannot be built.
    std::optional<PropertyBag> _get_rentcar_object(const QString& key);

    /// The last step the build reached.
    QString cTry;
    /// The folder given, with a trailing separator; empty when none was.
    QString cCesta_data;
    /// The used-car module's data folder, with a trailing separator, or "NENALEZENO".
    QString PcDataBaz = not_found_folder.toString();
    /// The rental module's.
    QString PcDataPuj = not_found_folder.toString();

private:
    /// Opens one table of a module folder under `alias`; true when it is open.
    bool otevrisoubor(const QString& file, const QString& alias);
    /// Opens the `files` of a module's `folder` under their names; false with the reason set when the folder was not
    /// found ("Nejsou nalezena data " and `module`) or a file does not open.
    bool open_module(const QString& folder, const QString& module, std::initializer_list<const char*> files,
                     const QString& extension);
    /// Opens the used-car module's tables.
    bool otevrisouborybaz();
    /// Opens the rental module's tables.
    bool otevrisouborypuj();
    /// One build: clears `cTry` and `cErrorMessage`, opens the module's tables with `open`, reads the case with `read`
    /// and closes the tables again. A case that `read` returns makes `iResult` 1; an error raised while reading fails
    /// the build with -99.
    std::optional<PropertyBag> build(bool (zib_zur2_016::*open)(),
                                     const std::function<std::optional<PropertyBag>()>& read);
    /// Closes every table of the builder's workspace and hides deleted rows again.
    void close_all();

    Workstation& workstation_;
    Workspace workspace_;
};

/// The country of a used car's purchase by the module's one-letter code: A "CZE" to P "NLD", any other letter "XXX",
/// and empty for none.
QString purchase_country(const QString& code);

/// The prefix and the number of a document number: its digits are the number, and the rest the prefix, unless the
/// digits stand in more than one run, when the prefix is the whole number.
struct DocumentNumber {
    QString prefix;
    qint64 number = 0;
};
DocumentNumber document_number(const QString& text);

/// The ZUR brand letter of a rental car's make.
QString rental_brand(const QString& make);

/// The ZUR fuel of a rental car's fuel text: a letter, or the text itself.
QString rental_fuel(const QString& fuel);

/// The moment of a date and a time "hh:mm": midnight of the date when the time is blank or unreadable, and nothing
/// without a date.
DateTime rental_moment(Date date, const QString& time);

} // namespace zur
