#include "panel/business_case_senders.h"

#include "businesscase/builders/module_builder.h"
#include "businesscase/builders/newcar_builder.h"
#include "businesscase/business_case.h"
#include "panel/panel_base.h"

#include <algorithm>

namespace zur {
namespace {

using Source = CaseFlow::Source;
using Payload = CaseFlow::Payload;
using Guard = CaseFlow::Guard;

constexpr auto order_missing = "Nenačten objekt zakázky";

/// What the builder of a flow made of the row's key.
struct Built {
    /// The builder could be made.
    bool made = false;
    std::optional<PropertyBag> object;
    int iResult = 0;
    /// Why it failed.
    QString message;

    /// The builders answer 0 or 1 for a case that they built.
    bool accepted() const { return made && object && (iResult == 0 || iResult == 1); }
};

/// The text of a failed build of the used-car and rental builder: the first of its message, its trace, its result
/// and the missing object that says anything.
QString module_failure(const zib_zur2_016& builder)
{
    if (!builder.cErrorMessage.isEmpty())
        return builder.cErrorMessage;
    if (!builder.cTry.isEmpty())
        return builder.cTry;
    if (builder.iResult != 0 && builder.iResult != 1)
        return "Result " + QString::number(builder.iResult);
    return "Není vrácen objekt";
}

template <typename Made>
Built host_build(std::unique_ptr<Made> builder, const std::function<std::optional<PropertyBag>(Made&)>& call)
{
    if (!builder)
        return {};
    std::optional<PropertyBag> object = call(*builder);
    return {true, std::move(object), builder->iResult, builder->cErrorMessage};
}

Built build(PanelBase& panel, const CaseFlow& flow)
{
    Workstation& workstation = panel.workstation;
    Host& host = workstation.host;
    const QString key = panel.CZAK.trimmed();
    const auto by_document = [&](bool invoice) {
        return host_build<DocumentBuilder>(host.reportdoc(), [&](DocumentBuilder& builder) {
            std::optional<PropertyBag> object;
            invoice ? builder._get_invoice_data(panel.ID_DOkl, object)
                    : builder._get_creditnote_data(panel.ID_DOkl, object);
            return object;
        });
    };
    switch (flow.source) {
    case Source::host_order:
        return host_build<OrderBuilder2>(host.fep_zur_016_2(),
                                         [&](OrderBuilder2& builder) { return builder._get_order_object(key); });
    case Source::host_order_id:
        return host_build<OrderBuilder2>(host.fep_zur_016_2(),
                                         [&](OrderBuilder2& builder) { return builder._get_order_id(key); });
    case Source::host_order_v1:
        return host_build<OrderBuilder>(host.fep_zur_016(),
                                        [&](OrderBuilder& builder) { return builder._get_order_object(key); });
    case Source::host_invoice_v1:
        return by_document(true);
    case Source::host_credit_note_v1:
        return by_document(false);
    case Source::newcar_invoice:
    case Source::newcar_credit_note: {
        reportdocibc2 builder{workstation};
        std::optional<PropertyBag> object;
        if (flow.source == Source::newcar_invoice) {
            builder._get_invoice_data(key, object);
            return {true, std::move(object), builder.iResult, builder.cErrorMessage};
        }
        builder._get_creditnote_data(key, object);
        return {true, std::move(object), builder.iResult,
                builder.cErrorMessage.isEmpty() ? builder.status : builder.cErrorMessage};
    }
    case Source::usedcar:
    case Source::rental: {
        zib_zur2_016 builder{workstation, panel.CESTA_DATA};
        std::optional<PropertyBag> object =
            flow.source == Source::usedcar ? builder._get_usedcar_object(key) : builder._get_rentcar_object(key);
        return {true, std::move(object), builder.iResult, module_failure(builder)};
    }
    }
    return {};
}

/// The payload of the case, or the error that kept it from being made.
struct Made {
    QString payload;
    std::optional<Error> error;
};

Made payload_of(PanelBase& panel, const CaseFlow& flow, const PropertyBag& object)
{
    const QString& p_korvel = panel.Parametry->p_korvel;
    switch (flow.payload) {
    case Payload::serialised: {
        const std::unique_ptr<ObjectManager> serialiser = panel.workstation.host.object_manager();
        if (!serialiser)
            return {{}, Error{-94, "VARTYPE(loM)#'O'"}};
        if (serialiser->_object2xml(object) != 1)
            return {{}, Error{-93, serialiser->cErrorMessage}};
        return {serialiser->cXML, {}};
    }
    case Payload::deletion:
        return {deletion_payload(object, p_korvel, false), {}};
    case Payload::deletion_with_ids:
        return {deletion_payload(object, p_korvel, true), {}};
    case Payload::parameter_record:
        return {parameter_record(object, p_korvel), {}};
    case Payload::parameter_deletion:
        return {parameter_deletion_record(object), {}};
    }
    return {};
}

/// The insert's code of a deletion's, and the reverse: "I23" and "D23".
QString opposite(const QString& code)
{
    return (code.front() == 'I' ? "D" : "I") + code.mid(1);
}

/// Whether an open row of the same case stands before the context's row in the queue. Rows after it are no reason:
/// the runner keeps them waiting behind this one, and two rows must never wait for each other. A row whose code or
/// case cannot be read is none, and keeps the others from being counted no more than it holds this one back; one
/// whose state alone cannot be read, or whose deletion mark is damaged, is open.
bool earlier_row_open(const Table& queue, const CaseFlow& flow, const PanelBase& panel)
{
    const QString document = panel.CZAK.trimmed();
    const QString other = opposite(flow.code);
    return queue.count_if(unless_unreadable([&](const TableRow& row) {
        if (row.number() >= panel.Radek || state_for_order(row).isOK)
            return false;
        const QString code = row.salvage("Sluzba").trimmed();
        switch (flow.guard) {
        case Guard::same_document:
            return (code == flow.code || code == other) && row.salvage("CZAK").trimmed() == document;
        case Guard::same_car_and_customer:
            return (code == flow.code || code == other) && row.salvage("V_ID").integer() == panel.V_ID &&
                   row.salvage("Z_ID").integer() == panel.Z_ID;
        case Guard::opposite_same_document:
            return code == other && row.salvage("CZAK").trimmed() == document;
        }
        return false;
    })) > 0;
}

/// Keeps the payload and the case's car and customer in the row, and asks the guard; false when the queue could not
/// be opened, and then nothing is kept. The snapshot's row of the context takes them too, so that the row operations
/// find it by the same keys as the queue's.
void store(PanelBase& panel, const CaseFlow& flow, const PropertyBag& object)
{
    const qint64 v_id = object["v_id"].integer();
    const qint64 z_id = object["z_id"].integer();
    const Record kept{{"AddParam", panel.AddParam}, {"V_ID", v_id}, {"Z_ID", z_id}};
    if (const std::optional<Table> snapshot = panel.workstation.workspace().find(snapshot_alias.toString());
        snapshot && !snapshot->eof() && snapshot->row()["Radek"].integer() == panel.Radek)
        guarded([&] { snapshot->update(kept); });
    if (!panel.use_zur())
        return;
    guarded([&] {
        const Table queue = panel.queue_table();
        queue.update(panel.Radek, kept, Durability::synced);
        panel.V_ID = v_id;
        panel.Z_ID = z_id;
        panel.neodeslat_IBC = panel.neodeslat_IBC || earlier_row_open(queue, flow, panel);
    });
    panel.close_zur();
}

/// After a used-car sale: the assignment of the car to its new holder, sent later by the runner.
void queue_assignment(PanelBase& panel, qint64 V_ID)
{
    const QString code = panel.Sluzba;
    panel.Sluzba = "ACC";
    panel.V_ID = V_ID;
    panel.Z_ID = panel.ID_DOkl = panel.ZUR_CarID = panel.ErrorCode = 0;
    panel.CZAK.clear();
    panel.ErrorMessage.clear();
    // The sale's payload is no assignment's.
    panel.AddParam.clear();
    panel.Poradi = 0;
    panel.Radek = 0;
    if (!panel.write_record())
        panel.errmsg();
    panel.Sluzba = code;
}

bool succeeded(const CaseFlow& flow, const CaseOutcome& outcome)
{
    if (outcome.Odeslani_OK)
        return true;
    return flow.insert ? outcome.ErrCode == -119 : outcome.ErrCode == -117 || outcome.ErrCode == -118;
}

} // namespace

const std::vector<CaseFlow>& case_flows()
{
    const auto insert2 = &CaseWindows::_insertbussinescase2;
    const auto delete2 = &CaseWindows::_deletebussinescase2;
    const auto insert1 = &CaseWindows::_insertbussinescase;
    const auto delete1 = &CaseWindows::_deletebussinescase;
    static const std::vector<CaseFlow> flows{
        {.code = "I23", .sender = "insert_bc2_order", .TypeOrder = "3", .missing = order_missing, .window = insert2},
        {.code = "D23",
         .sender = "delete_bc2_order",
         .TypeOrder = "3",
         .insert = false,
         .source = Source::host_order_id,
         .payload = Payload::deletion,
         .missing = order_missing,
         .window = delete2},
        {.code = "I20",
         .sender = "insert_bc2_newcar",
         .TypeOrder = "0",
         .source = Source::newcar_invoice,
         .guard = Guard::same_car_and_customer,
         .missing = order_missing,
         .location_after_refusal = true,
         .window = insert2},
        {.code = "D20",
         .sender = "delete_bc2_newcar",
         .TypeOrder = "0",
         .insert = false,
         .source = Source::newcar_credit_note,
         .payload = Payload::deletion_with_ids,
         .guard = Guard::same_car_and_customer,
         .missing = order_missing,
         .window = delete2},
        {.code = "I11",
         .sender = "insert_bc11_usedcar",
         .TypeOrder = "11",
         .source = Source::usedcar,
         .missing = "Nenačten objekt bazaru",
         .only_version_2 = true,
         .assigns_car = true,
         .window = insert2},
        {.code = "D11",
         .sender = "delete_bc11_usedcar",
         .TypeOrder = "11",
         .insert = false,
         .source = Source::usedcar,
         .payload = Payload::deletion,
         .missing = order_missing,
         .only_version_2 = true,
         .window = delete2},
        {.code = "I12",
         .sender = "insert_bc12_order",
         .TypeOrder = "12",
         .guard = Guard::opposite_same_document,
         .missing = order_missing,
         .window = insert2},
        {.code = "D12",
         .sender = "delete_bc12_order",
         .TypeOrder = "12",
         .insert = false,
         .source = Source::host_order_id,
         .payload = Payload::deletion,
         .guard = Guard::opposite_same_document,
         .missing = order_missing,
         .window = delete2},
        {.code = "I13",
         .sender = "insert_bc13_rentcar",
         .TypeOrder = "13",
         .source = Source::rental,
         .missing = "Nenačten objekt půjčovny",
         .only_version_2 = true,
         .window = insert2},
        {.code = "D13",
         .sender = "delete_bc13_rentcar",
         .TypeOrder = "13",
         .insert = false,
         .source = Source::rental,
         .payload = Payload::deletion,
         .missing = order_missing,
         .only_version_2 = true,
         .window = delete2},
        {.code = "IB3",
         .sender = "insert_bc_order",
         .TypeOrder = "3",
         .source = Source::host_order_v1,
         .payload = Payload::parameter_record,
         .missing = order_missing,
         .window = insert1},
        {.code = "DB3",
         .sender = "delete_bc_order",
         .TypeOrder = "3",
         .insert = false,
         .source = Source::host_order_v1,
         .payload = Payload::parameter_deletion,
         .missing = order_missing,
         .window = delete1},
        {.code = "IB0",
         .sender = "insert_bc_newcar",
         .TypeOrder = "0",
         .source = Source::host_invoice_v1,
         .payload = Payload::parameter_record,
         .guard = Guard::same_car_and_customer,
         .missing = order_missing,
         .keyed_by_document = true,
         .location_after_refusal = true,
         .window = insert1},
        {.code = "DB0",
         .sender = "delete_bc_newcar",
         .TypeOrder = "0",
         .insert = false,
         .source = Source::host_credit_note_v1,
         .payload = Payload::parameter_deletion,
         .guard = Guard::same_car_and_customer,
         .missing = order_missing,
         .keyed_by_document = true,
         .window = delete1},
    };
    return flows;
}

const CaseFlow* find_flow(const QString& code)
{
    const QString wanted = code.trimmed();
    const auto found = std::ranges::find(case_flows(), wanted, &CaseFlow::code);
    return found == case_flows().end() ? nullptr : &*found;
}

namespace {

/// A row's first attempt: has the builder describe the case and puts the payload that stands for it into the context,
/// storing the case's car and customer in the row. What fails is left in the panel's result members.
void describe_case(PanelBase& panel, const CaseFlow& flow)
{
    Built built;
    if (const std::optional<Error> error = guarded([&] { built = build(panel, flow); })) {
        built.made = true;
        built.message = error->message;
    }
    if (!built.made) {
        panel.ErrorCode = -91;
        panel.ErrorMessage = flow.missing;
    } else if (!built.accepted()) {
        panel.ErrorCode = -92;
        panel.ErrorMessage = built.message;
    } else {
        const Made made = payload_of(panel, flow, *built.object);
        panel.AddParam = made.payload;
        if (made.error) {
            panel.ErrorCode = made.error->number;
            panel.ErrorMessage = made.error->message;
        }
        // Without a serialiser the attempt fails at once; a case that it could not serialise still keeps its
        // car and customer in the row.
        if (panel.ErrorCode != -94)
            store(panel, flow, *built.object);
    }
}

} // namespace

void send_business_case(PanelBase& panel)
{
    const CaseFlow* found = find_flow(panel.Sluzba);
    if (!found)
        throw Error{-1, "Služba " + panel.Sluzba + " není obchodní případ"};
    const CaseFlow& flow = *found;
    if (flow.only_version_2 && !panel._is_ibc2()) {
        panel.close_record();
        panel.Odeslani_ok = true;
        return;
    }
    const CaseWindow& window = panel.case_windows.*flow.window;
    if (!window)
        throw Error{-1, "Služba " + flow.code + " nemá odesílací metodu"};

    panel.ErrorCode = 0;
    panel.ErrorMessage.clear();
    if (panel.AddParam.isEmpty())
        describe_case(panel, flow);

    if (panel.neodeslat_IBC) {
        panel.workstation.desktop.message(flow.insert ? "IBC nebude odesláno" : "DBC nebude odesláno", Icon::stop,
                                          "ZUR", 1500ms);
        panel.neodeslat_IBC = false;
        panel.Odeslani_ok = false;
        // Held back is no failure: the attempt counts nothing, and what kept its payload from being made is dropped.
        panel.ErrorCode = 0;
        panel.ErrorMessage.clear();
        return;
    }
    panel.Odeslani_ok = false;
    if (panel.ErrorCode != 0) {
        panel.error_record();
        return;
    }

    std::optional<CaseOutcome> outcome;
    const CaseOrder order{.Automat = panel.Automat,
                          .TypeOrder = flow.TypeOrder,
                          .XML = panel.AddParam,
                          .key = flow.keyed_by_document ? Value{panel.ID_DOkl} : Value{panel.CZAK}};
    if (const std::optional<Error> error = guarded([&] { outcome = window(panel.workstation, order); })) {
        panel.ErrorCode = error->number;
        panel.ErrorMessage = error->message;
    }
    if (!outcome) {
        panel.error_record();
        return;
    }
    if (flow.insert)
        panel.workstation.workspace().close("c_IBC");
    panel.ZUR_CarID = outcome->ZUR_CarID;
    panel.ZUR_CustID = outcome->ZUR_CustID;
    if (flow.insert && flow.window == &CaseWindows::_insertbussinescase2)
        panel.ID_DOkl = outcome->ZUR_BCI;
    panel.ErrorCode = outcome->ErrCode;
    panel.ErrorMessage = outcome->ErrMessage;

    if (flow.location_after_refusal && panel.ErrorCode == -122) {
        panel.VIN = outcome->VIN;
        panel._umele_ucl();
        panel.VIN.clear();
    }
    if (!succeeded(flow, *outcome)) {
        panel.Odeslani_ok = false;
        panel.error_record();
        return;
    }
    const qint64 car = panel.V_ID;
    panel.close_record();
    panel.Odeslani_ok = true;
    if (flow.assigns_car && outcome->Vyvolej_ACC && car != 0)
        queue_assignment(panel, car);
}

} // namespace zur
