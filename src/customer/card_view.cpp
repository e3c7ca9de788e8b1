/*
 * Opens a window on one customer and fills it from the host's card and the customer's ZUR link.
 * `create` checks its input, resolves the given id into the pair `Z_ID` and `ZUR_ID`, and returns
 * a window only when that succeeded. `nactizakaznika` reads these fields, so they must be set
 * before it runs. It builds `face_` and `zur_line_`, which the boxes laid out by the constructor
 * read at each refresh.
 */
#include "customer/card_view.h"

#include "customer/customer_link.h"
#include "platform/core/decimal.h"
#include "platform/core/text.h"
#include "platform/tables/workspace.h"

namespace zur {
namespace {

void refuse(Workstation& workstation, const QString& text, const QString& title)
{
    workstation.desktop.message(text, Icon::stop, title, 3s);
}

} // namespace

std::unique_ptr<_infozakaznikadunel> _infozakaznikadunel::create(Workstation& workstation, const Value& id,
                                                                 const Value& kind)
{
    const bool development = workstation.settings.development_mode;
    if (id.empty() && !development) {
        refuse(workstation, "NEPŘEDÁN PARAMETR", "ZUR");
        return nullptr;
    }
    if (!workstation.panel())
        return nullptr;
    // The constructor is private, so `std::make_unique` could not reach it.
    std::unique_ptr<_infozakaznikadunel> view{new _infozakaznikadunel{workstation}};
    view->Typ = kind.empty() ? Value{0} : kind;
    qint64 value = 0;
    if (id.is_text()) {
        value = leading_integer(trim(id.text()));
    } else if (id.is_number()) {
        value = id.integer();
    } else if (!development && !id.is_nothing()) {
        refuse(workstation, "NESPRÁVN PARAMETR", "ZUR");
        return nullptr;
    }
    SystemObject& gokh = workstation.gokh();
    const Workspace::SelectionGuard selection{workstation.workspace()};
    if (development && id.empty() && kind.empty()) {
        // `cmdSeznam`: the host's picker.
        std::optional<qint64> chosen;
        guarded([&] { chosen = gokh.Zakaznik_evidence(); });
        value = chosen.value_or(0);
        view->Typ = 0;
    }
    std::unique_ptr<CustomerRelations> relations;
    // The result of `guarded` is not kept: a null `relations` covers both a call that failed and
    // one that gave no service.
    guarded([&] { relations = gokh.zakaznik_hodnoty(); });
    if (!relations) {
        refuse(workstation, "Nepovedlo se inicializovat třídu identifikátorů zákazníka", "Customer");
        return nullptr;
    }
    // A kind that a host gives as the text "0" means a host customer id, as the number does.
    const bool by_zur_id = !view->Typ.empty() && !(view->Typ.is_text() && view->Typ.trimmed() == u"0");
    std::optional<Error> failed = guarded([&] {
        if (by_zur_id) {
            // The first record wins when several host customers hold the same ZUR id. With no
            // holder the lambda just returns, `Z_ID` stays 0, and the check after the lambda turns
            // that 0 into a refusal.
            const std::vector<CustomerRelation> holders =
                relations->_get_records_by_relat_id(relation_types::zur_customer_id, value);
            if (holders.empty())
                return;
            view->Z_ID = holders.front().Z_ID;
            view->ZUR_ID = holders.front().R_ID;
        } else {
            view->Z_ID = value;
            view->ZUR_ID = read_link(*relations, value).Dunel_CustId;
        }
        // Without a link `ZUR_Version` stays empty, and `nactizakaznika` then shows a fixed text
        // instead of a version line.
        if (view->ZUR_ID != 0)
            view->ZUR_Version = read_link(*relations, view->Z_ID).Dunel_Version;
    });
    if (by_zur_id && view->Z_ID == 0) {
        refuse(workstation, "Zákazník " + QString::number(value) + " není v evidován v Dunel", "Customer");
        return nullptr;
    }
    if (failed) {
        refuse(workstation, "Nepovedlo se inicializovat třídu identifikátorů zákazníka", "Customer");
        return nullptr;
    }
    // A card that cannot be read does not stop the window: it still opens, with its boxes hidden
    // and `zur_line_` at its initial text.
    view->nactizakaznika();
    return view;
}

_infozakaznikadunel::_infozakaznikadunel(Workstation& workstation)
    : Window{workstation.desktop, "_infozakaznikadunel", "Info zákazníka Dunel"}, workstation_{workstation}
{
    const Label test = label("lblTest", "TESTOVACÍ SERVER").bold().colour(QColor{255, 0, 0});
    if (!workstation.gokh().ZUR_TEST)
        test->hide();
    allow_close();
    // The callbacks keep `this` and a reference to `face_`, so they stay valid only while the
    // window lives at the same address.
    set_body(Column{
        Row{heading("Údaje stávajícího zákazníka Dunel"), Stretch{}, test},
        label("lblZUR_Info", [this] { return zur_line_; }).bold(),
        person_box("_Dunel", face_),
        firm_box("_Dunel", face_),
        address_box("", face_),
        contacts_box("", face_),
        Row{Stretch{}, exit_button("cmdKonec")},
    });
}

void _infozakaznikadunel::nactizakaznika()
{
    std::optional<CustomerCard> card;
    guarded([&] { card = workstation_.gokh().zakaznik_karta(Z_ID, CardMode::read); });
    if (!card)
        return;
    Z_PF = card->Z_PF;
    // The view keeps the punctuation of the numbers as the card has them.
    face_ = host_face(*card, ContactSlots{card->atelspoj, EmailCleaning::shown, PhonePunctuation::kept});
    // `host_face` builds a new face whose `shows_country` is true, so this must follow it on every
    // load, or the country would come back.
    if (face_.address)
        face_.address->shows_country = false;
    zur_line_ = ZUR_ID != 0 ? version_line(ZUR_Version, ZUR_ID) : QString{"Zákazník neidentifikován v ZUR"};
    refresh();
}

} // namespace zur
