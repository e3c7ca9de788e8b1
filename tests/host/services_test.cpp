/*
 * Checks three things that connect to the host: the property bag that carries nested data, the
 * customer card that follows the chosen contact person, and the search for car pages among the
 * host's windows. Each test builds its own data, so nothing carries over from one to the next. The
 * windows are real Qt widget trees, built but not shown.
 */
#include "host/car_services.h"
#include "host/customer_services.h"
#include "host/property_bag.h"
#include "platform/core/error.h"
#include "tests/support/printing.h"

#include <QTabWidget>

#include <gmock/gmock.h>

namespace zur {
namespace {

TEST(PropertyBag, NamesIgnoreCaseAndKeepTheirFirstSpellingAndOrder)
{
    PropertyBag bag;
    bag.set("VIN", "TFK1").set("z_id", 12).set("Invoice", PropertyBag{}.set("ID", "F1"));
    // Replaces the value under VIN. A second entry, a new spelling or a changed place would show
    // in the list of names below.
    bag.set("vin", "TFK2");
    bag.set("Z_ID", 13);

    QStringList names;
    for (const auto& [name, property] : bag)
        names << name;
    EXPECT_EQ(names, QStringList({"VIN", "z_id", "Invoice"}));
    EXPECT_EQ(bag["Vin"], Value{"TFK2"});
    EXPECT_EQ(bag["Z_Id"], Value{13});
    ASSERT_TRUE(bag.object("INVOICE"));
    EXPECT_EQ((*bag.object("invoice"))["id"], Value{"F1"});
    // What is missing, or of another kind, reads as nothing.
    EXPECT_TRUE(bag["LocalOrderId"].is_nothing());
    // The entry exists but holds a bag, and the index operator reads plain values.
    EXPECT_TRUE(bag["Invoice"].is_nothing());
    EXPECT_FALSE(bag.items("Invoice"));
    EXPECT_FALSE(bag.object("VIN"));
    // Asked of the property itself, a wrong kind is an error, while the same question put to the
    // bag gives nothing.
    EXPECT_THROW(bag.find("VIN")->object(), Error);
    bag.remove("invoice");
    EXPECT_FALSE(bag.has("Invoice"));
}

TEST(PropertyBag, CopiesAreDeepAndComparisonKnowsTheKinds)
{
    PropertyBag line;
    line.set("Price", Decimal::scaled(49500, 2));
    PropertyBag order;
    order.set("DocumentRecords", Collection{line, line});

    PropertyBag copy = order;
    // Reaches two levels down: a copy that shared its items with the order would change the
    // order's price of 495.00 as well.
    copy.find("DocumentRecords")->items()[1].set("Price", 1);
    EXPECT_EQ((*order.items("DocumentRecords"))[1]["Price"], Value{Decimal::scaled(49500, 2)});
    EXPECT_FALSE(copy == order);
    copy.find("documentrecords")->items()[1].set("price", Decimal::scaled(495, 0));
    EXPECT_TRUE(copy == order); // 495 and 495.00 are one number, and names ignore case

    // Wraps one property in a bag, so that the comparison of bags is what is tested.
    const auto single = [](Property property) { return PropertyBag{}.set("x", std::move(property)); };
    EXPECT_FALSE(single("1") == single(1));
    EXPECT_FALSE(single("") == single(Value{}));
    // Midnight of a day is not equal to the day, because a date and a time are different kinds.
    EXPECT_FALSE(single(Date{2024, 6, 28}) == single(DateTime{2024, 6, 28, 0, 0, 0}));
    EXPECT_FALSE(single(PropertyBag{}) == single(Collection{}));
    EXPECT_FALSE(single(Collection{PropertyBag{}}) == single(Collection{}));
}

TEST(CustomerCard, ChoosingAContactPersonSwitchesThePersonAndTheirContacts)
{
    CustomerCard card{.Z_ID = 5, .Z_PF = customer_kinds::firm};
    card.persons = {
        {.zk_id = 8,
         .zk_prijmeni = "Malá",
         .zk_pohlavi = 2,
         .contacts = {{.zs_ID = 1, .zs_typ = 40, .zs_spoj = "m@x"}}},
        {.zk_id = 9,
         .zk_prijmeni = "Velký",
         .zk_jmeno1 = "Adam",
         .zk_pohlavi = 1,
         .ZK_DatNar = {1980, 2, 3},
         .contacts = {{.zs_ID = 2, .zs_typ = 30, .zs_spoj = "+420 777"}, {.zs_ID = 3, .zs_typ = 10}}},
    };
    // The id is set through this method because the person's fields and contacts on the card must
    // change with it.
    card.set_zk_id(9);
    EXPECT_EQ(card.zk_prijmeni, "Velký");
    EXPECT_EQ(card.zk_jmeno1, "Adam");
    EXPECT_EQ(card.zk_pohlavi, 1);
    EXPECT_EQ(card.ZK_DatNar, Date(1980, 2, 3));
    EXPECT_EQ(card.itelspoj, 2);
    EXPECT_EQ(card.atelspoj.front().zs_spoj, "+420 777");

    // This person has no zk_jmeno1 and no ZK_DatNar, so the values of the person before must be
    // cleared, not left standing.
    card.set_zk_id(8);
    EXPECT_EQ(card.zk_prijmeni, "Malá");
    EXPECT_EQ(card.zk_jmeno1, "");
    EXPECT_EQ(card.ZK_DatNar, Date{});
    EXPECT_EQ(card.itelspoj, 1);

    card.set_zk_id(77); // nobody of the customer's
    // The id is kept although no person has it, and the person's fields and contacts are emptied.
    EXPECT_EQ(card.zk_id, 77);
    EXPECT_EQ(card.zk_prijmeni, "");
    EXPECT_EQ(card.zk_pohlavi, 0);
    EXPECT_EQ(card.itelspoj, 0);
    EXPECT_TRUE(card.atelspoj.empty());
}

// It is both a widget, so that it can stand in a window's tree, and a CarCardPage, the type in
// which the search returns it.
struct Page final : QWidget, CarCardPage {
    Page() { setObjectName("cntVozid"); }
    void Refresh() override {}
};

/// A host window of that name, with the car page where the host puts it when `with_page` is set.
std::unique_ptr<QWidget> window(const QString& name, bool with_page, const QString& page_name = "page2")
{
    // The outer widget owns the whole tree through Qt's parent links, so the objects made with new
    // below are freed with it.
    auto made = std::make_unique<QWidget>();
    made->setObjectName(name);
    auto* frame = new QTabWidget{made.get()};
    frame->setObjectName("cpageframe1");
    auto* page = new QWidget;
    page->setObjectName(page_name);
    frame->addTab(new QWidget, "Seznam");
    frame->addTab(page, "Vozidlo");
    if (with_page)
        (new Page)->setParent(page);
    return made;
}

TEST(CarVozyPages, AreThoseOfTheHostsCarWindowsThatHaveOne)
{
    // Two of the six entries qualify. The name may go on after car_vozy and may be in capitals.
    // The others drop out for having no page, for having it under page1 instead of page2, for the
    // window's name, or for being null.
    const auto card = window("car_vozy", true);
    const auto second = window("CAR_VOZY_EV", true);
    const auto without_page = window("car_vozy2", false);
    const auto elsewhere = window("car_vozy3", true, "page1");
    const auto other = window("zakaznik_karta", true);
    const auto pages =
        car_vozy_pages({other.get(), card.get(), nullptr, without_page.get(), second.get(), elsewhere.get()});
    // Must stop on a wrong count, since the next lines index the list.
    ASSERT_EQ(pages.size(), 2u);
    // Casts across from the page type to the widget, whose window() leads up to the top of its
    // tree. The results keep the order of the input.
    EXPECT_EQ(dynamic_cast<QWidget*>(pages[0])->window(), card.get());
    EXPECT_EQ(dynamic_cast<QWidget*>(pages[1])->window(), second.get());
}

} // namespace
} // namespace zur
