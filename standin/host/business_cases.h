#pragma once

// The host's classes that business-case reporting makes: the object serialiser, the VAT calculator, the brand
// module's builders, which read the workshop, counter-sale and showroom tables of the data root, and the print dialog.

#include "host/business_case_services.h"
#include "platform/tables/table.h"
#include "platform/ui/window.h"
#include "standin/host/faults.h"

namespace zur {
class SystemObject;
}

namespace zur::standin {

/// Writes a bag as XML with every value in an attribute, in ASCII: a character beyond it is a character reference,
/// so that the text survives a table of any code page. A control character other than tab and line ends, which XML
/// cannot hold, becomes a blank.
class XmlObjectManager final : public ObjectManager {
public:
    explicit XmlObjectManager(const Faults& faults) : faults_{faults} {}

    int _object2xml(const PropertyBag& object) override;
    int _xml2object(const QString& text) override;

private:
    const Faults& faults_;
};

/// `DPHApprox` under a document's settings.
class DocumentVat final : public VatCalculator {
public:
    explicit DocumentVat(const VatSettings& settings) : settings_{settings} {}

    /// From an amount without VAT it is `base` × `rate` / 100; from an amount with VAT, `base` × `rate` / (100 +
    /// `rate`). Rounded to `dph_desm` places (0 to 2) as `dph_zaok` says.
    Decimal DPHApprox(Decimal base, Decimal rate) override;

private:
    VatSettings settings_;
};

/// Reads the business cases of workshop orders (`Servis\zakazky` with its lines) and counter sales
/// (`Sklad\prodejky` with its lines) for both interface versions: `_get_order_id` belongs to the second.
class BrandModuleOrders final : public OrderBuilder2 {
public:
    BrandModuleOrders(const SystemObject& gokh, const Faults& faults) : gokh_{gokh}, faults_{faults} {}

    /// -1 "Zakázka CZAK nenalezena" when there is neither such an order nor such a receipt.
    std::optional<PropertyBag> _get_order_object(const QString& CZAK) override;
    std::optional<PropertyBag> _get_order_id(const QString& CZAK) override;

private:
    const SystemObject& gokh_;
    const Faults& faults_;
};

/// Reads the new-car sales of interface version 1 from the showroom's documents.
class ShowroomDocuments final : public DocumentBuilder {
public:
    ShowroomDocuments(const SystemObject& gokh, const Faults& faults) : gokh_{gokh}, faults_{faults} {}

    /// -1 when there is no such document, -4 when it is no invoice.
    int _get_invoice_data(qint64 ID_DOkl, std::optional<PropertyBag>& result) override;
    /// -1 when there is no such document, -4 when it is no credit note.
    int _get_creditnote_data(qint64 ID_DOkl, std::optional<PropertyBag>& result) override;

private:
    int build(qint64 ID_DOkl, const QString& operation, std::optional<PropertyBag>& result);

    const SystemObject& gokh_;
    const Faults& faults_;
};

/// The host's print dialog: the report's name, its rows as the report will print them, and "Tisk", which only
/// counts the prints, since the stand-in has no printer.
class PrintDialogWindow final : public Window, public PrintDialog {
public:
    PrintDialogWindow(Desktop& desktop, Table rows, QString report, const QString& title);

    void show_modal() override { Window::show_modal(); }

    const QString& report() const { return report_; }
    int prints() const { return prints_; }

private:
    Table rows_;
    QString report_;
    int prints_ = 0;
};

} // namespace zur::standin
