/*
 * Turns the host's offer data into the bodies of three SOAP requests and derives the values that
 * ZUR takes in another form: whole numbers, rounded prices, the production week and a split user
 * name. Each request function hands `soap_request` a callback that writes the body in order
 * through an `XmlWriter`. The handle returned by `open` keeps its element open until it goes out
 * of scope, so the C++ blocks decide the nesting of the XML. Nothing here refuses an offer: the
 * number of cars and the plan date are checked by the panel beforehand.
 */
#include "fleet/offers.h"

#include "helpers/formats.h"
#include "platform/core/text.h"

namespace zur {
namespace {

constexpr int email_contact = 40;

/// A whole number as ZUR takes it: the fraction cut off.
qint64 whole(const Decimal& number)
{
    // Not interchangeable with `price`: 2.5 becomes 2 here but 3 there, so ids and counts go
    // through this one and amounts through the other.
    return number.to_integer();
}

/// A price in whole units, halves away from zero.
QString price(const Decimal& amount)
{
    return _strxmldes(amount, 0);
}

} // namespace

QString offer_email(const std::vector<UserContact>& contacts)
{
    QString email;
    // The loop runs on after a match, so that a later address of the same type replaces an earlier
    // one.
    for (const UserContact& contact : contacts) {
        if (contact.us_typ == email_contact)
            email = contact.us_spoj;
    }
    return email;
}

QString plan_week(Date day)
{
    int year = 0;
    // `weekNumber` also yields the year that the week belongs to, which around New Year can differ
    // from the calendar year of the day: 1.1.2023 is a Sunday and gives week 52 of 2022, so
    // 2022W52. The padding turns week 5 into W05.
    const int week = day.weekNumber(&year);
    return QString{"%1W%2"}.arg(year).arg(week, 2, 10, QChar{'0'});
}

UserNames user_names(const QString& uzi_jmeno)
{
    // Repeated spaces yield no empty words. `value` returns an empty string past the end of the
    // list, so a lone surname leaves `UserName` empty and a blank name leaves both empty; a third
    // word is dropped.
    const QStringList words = trim(uzi_jmeno).split(' ', Qt::SkipEmptyParts);
    return {.UserName = words.value(1), .UserLastName = words.value(0)};
}

Request offer_state_request(const RequestContext& context, const Value& offer)
{
    return soap_request(context, operations::GetOfferState, [&](XmlWriter& xml) {
        xml.element("SubsidiaryId", context.identity.OrgId);
        // The handle has to be kept in a variable: a discarded temporary would close `OfferRange`
        // before `OfferIdDMS` is written into it.
        const auto range = xml.open("OfferRange");
        xml.element("OfferIdDMS", offer.text());
    });
}

Request offer_request(const RequestContext& context, const FleetOffer& offer, const QString& email)
{
    return soap_request(context, operations::InsertUpdateOffer, [&](XmlWriter& xml) {
        const OfferModel& model = offer.Model;
        const auto element = xml.open("Offer");
        xml.element("SubsidiaryId", context.identity.OrgId);
        xml.element("ContractId", whole(offer.ContractId));
        xml.element("ModelTermsId", whole(offer.ModelTermsId));
        xml.element("OfferIdDMS", whole(offer.OfferIdDMS));
        xml.element("OfferVersion", whole(offer.OfferVersion));
        xml.element("OfferMadeDate", _dtoxml(offer.OfferMadeDate));
        xml.element("OfferValidTo", _dtoxml(offer.OfferValidTo));
        xml.element("CustomerId", whole(offer.CustomerId));
        // Without a leasing customer the element is left out altogether, which is not the same as
        // sending an id of 0.
        if (offer.LeasingCustomerId)
            xml.element("LeasingCustomerId", whole(*offer.LeasingCustomerId));
        xml.element("OfferEmail", trim(email));
        // Through the panel the count is present and not 0, because `insert_update_offer` refuses
        // the rest; the fallback serves only a caller that skips that check.
        xml.element("OfferedCarCount", whole(offer.OfferedCarCount.value_or(0)));
        const auto configuration = xml.open("Configuration");
        {
            // The inner block closes `Model` at its end, so that the equipment and accessory sets
            // become its siblings under `Configuration` and not its children.
            const auto car = xml.open("Model");
            xml.element("ModelKey", trim(model.ModelKey));
            xml.element("ModelDescr", trim(model.ModelDescr));
            xml.element("ModelPrice", price(model.ModelPrice));
            xml.element("ModelPriceIncVat", price(model.ModelPriceIncVat));
            xml.element("ModelYear", model.ModelYear.text());
            xml.element("ColourId", model.ColourId.text());
            xml.element("ColourDescr", trim(model.ColourDescr));
            xml.element("ColourPrice", price(model.ColourPrice));
            xml.element("ColourPriceIncVat", price(model.ColourPriceIncVat));
            xml.element("InteriorId", trim(model.InteriorId));
            xml.element("InteriorDescr", trim(model.InteriorDescr));
        }
        // With no equipment the whole set is omitted, not written empty. The accessories below
        // follow the same rule, unlike the `PrNumberSet` of a commission.
        if (!model.equipmentset.empty()) {
            const auto set = xml.open("EquipmentSet");
            for (const OfferEquipment& item : model.equipmentset) {
                const auto equipment = xml.open("Equipment");
                xml.element("Code", item.Code);
                xml.element("Description", item.Description);
                xml.element("Price", price(item.Price));
                xml.element("PriceIncVat", price(item.PriceIncVat));
            }
        }
        if (!model.accessoryset.empty()) {
            const auto set = xml.open("AccessorySet");
            for (const QString& code : model.accessoryset) {
                const auto package = xml.open("ZcPackage");
                xml.element("Code", code);
            }
        }
    });
}

Request commission_request(const RequestContext& context, const FleetOffer& offer, const QString& week,
                           const Orderer& orderer)
{
    return soap_request(context, operations::InsertCommission, [&](XmlWriter& xml) {
        const OfferModel& model = offer.Model;
        xml.element("BID", context.identity.BID);
        // Written as it comes, so the caller has to pass the form that `plan_week` makes.
        xml.element("PlanWeek", week);
        xml.element("Brand", "C");
        xml.element("ModelKey", trim(model.ModelKey));
        xml.element("ModelYear", model.ModelYear.text());
        xml.element("Colour", model.ColourId.text());
        xml.element("Interior", trim(model.InteriorId));
        xml.element("DDP", "X1F");
        xml.element("DealerId", context.identity.OrgId);
        {
            // Without accessories ZUR still wants one item, with an empty number.
            const std::vector<QString> codes =
                model.accessoryset.empty() ? std::vector<QString>{{}} : model.accessoryset;
            // `Count` is an attribute of the opening tag, so the list of codes must be complete
            // before the set is opened. Two codes give `Count` 2 and items numbered 1 and 2; no
            // codes give `Count` 1 and a single item numbered 1. The enclosing block closes the
            // set before `OfferIdDMS`, which belongs beside it.
            const auto set = xml.open("PrNumberSet", {{"Count", static_cast<qint64>(codes.size())}});
            for (std::size_t number = 0; number < codes.size(); ++number) {
                const auto item = xml.open("PrNumberItem", {{"Number", static_cast<qint64>(number + 1)}});
                xml.element("PrNumber", trim(codes[number]));
                xml.element("PrExtension", "E");
            }
        }
        xml.element("OfferIdDMS", whole(offer.OfferIdDMS));
        xml.element("OfferVersion", whole(offer.OfferVersion));
        xml.element("OfferMadeDate", _dtoxml(offer.OfferMadeDate));
        xml.element("CustomerId", whole(offer.CustomerId));
        // A field apart from the `OfferedCarCount` that `offer_request` sends; the two numbers may
        // differ.
        xml.element("CarCount", whole(offer.CarCount));
        const UserNames names = user_names(orderer.uzi_jmeno);
        xml.element("UserName", names.UserName);
        xml.element("UserLastName", names.UserLastName);
        xml.element("DMSUserId", orderer.uzi_ID);
    });
}

} // namespace zur
