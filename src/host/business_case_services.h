#pragma once

// What business-case reporting asks of the host: its object serialiser, its VAT calculator, the brand module's
// builders of business cases, and its print dialog. Each is made by the host (see `Host`), which answers null when it
// cannot make one. Any call may raise an `Error`.

#include "host/property_bag.h"
#include "platform/core/decimal.h"

#include <QString>

#include <optional>

namespace zur {

/// `object_manager`: turns a property bag into a text and back, keeping every name, kind of value, order and value.
class ObjectManager {
public:
    virtual ~ObjectManager() = default;

    /// 1 when the text is in `cXML`; otherwise the reason is in `cErrorMessage`.
    virtual int _object2xml(const PropertyBag& object) = 0;
    /// 1 when the object is in `oObject`; otherwise the reason is in `cErrorMessage`.
    virtual int _xml2object(const QString& text) = 0;

    QString cXML;                       ///< the text of the last object
    std::optional<PropertyBag> oObject; ///< the object of the last text
    QString cErrorMessage;              ///< why the last call failed
};

/// The VAT settings of a document, with which `cDPH` is made.
struct VatSettings {
    int dph_tcal = 0; ///< how VAT is calculated: 0 from the amount without VAT, 1 from the amount with VAT
    int dph_zaok = 0; ///< how it is rounded: 0 half away from zero, 1 up, 2 down
    int dph_desm = 2; ///< to how many decimal places
    Decimal SDPH_H;   ///< the basic rate in percent
    Decimal SDPH_S;   ///< the lowered rate in percent
};

/// `cDPH`: the host's VAT calculator for one document.
class VatCalculator {
public:
    virtual ~VatCalculator() = default;

    /// The VAT of `base` at `rate` percent, calculated and rounded under the settings it was made with.
    virtual Decimal DPHApprox(Decimal base, Decimal rate) = 0;
};

/// The result members of a builder, read after each of its calls.
class Builder {
public:
    virtual ~Builder() = default;

    int iResult = 0;       ///< 1 (or 0) when the call succeeded; negative an error code
    QString cErrorMessage; ///< why it failed
};

/// `fep_zur_016`: the brand module's builder of workshop orders and counter sales.
class OrderBuilder : public Builder {
public:
    /// The business case of the order or receipt `CZAK`; nothing when it cannot be built.
    virtual std::optional<PropertyBag> _get_order_object(const QString& CZAK) = 0;
};

/// `fep_zur_016_2`: the same builder for interface version 2, which also identifies a case for its deletion.
class OrderBuilder2 : public OrderBuilder {
public:
    /// What identifies the case of `CZAK` for its deletion: at least `z_id`, `v_id`, `VIN`, `LocalOrderId` and
    /// `LocalOrderIdRow`, and `OrgId` where the case has one; nothing when it cannot be found.
    virtual std::optional<PropertyBag> _get_order_id(const QString& CZAK) = 0;
};

/// `reportdoc`: the brand module's builder of the new-car sales of interface version 1.
class DocumentBuilder : public Builder {
public:
    /// Builds into `result` the case of the invoice `ID_DOkl` of the showroom's documents; answers `iResult`.
    virtual int _get_invoice_data(qint64 ID_DOkl, std::optional<PropertyBag>& result) = 0;
    /// The same for a credit note.
    virtual int _get_creditnote_data(qint64 ID_DOkl, std::optional<PropertyBag>& result) = 0;
};

/// `frm_PrnDialog`: the host's dialog that prints a report of the rows it was made with.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;

    /// Returns when the user has closed it.
    virtual void show_modal() = 0;
};

} // namespace zur
