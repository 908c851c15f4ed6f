// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree_builders.h"

#include "grocery/list_document.h"
#include "io/database_file.h"
#include "model/byte_stream.h"

#include <gtest/gtest.h>

#include <limits>

namespace listrel {
namespace {

using test::add;
using test::addProduct;
using test::newRoot;

// Merges a document written from `from` into `into`.
void reopen(PItem* from, PItem* into)
{
    const auto document = readListDocument(writeListDocument(from));
    mergeListDocument(into, document.get());
}

TEST(ListDocument, HoldsEveryContainerAndOnlyListedProducts)
{
    auto grocery = newRoot();
    auto* dairy = add<PCategory>(add<PStore>(grocery.get(), "Market"), "Dairy");
    addProduct(dairy, "Cream");
    add<PCategory>(grocery->FirstChild, "Empty");
    EXPECT_FALSE(listHoldsProducts(grocery.get()));

    auto document = readListDocument(writeListDocument(grocery.get()));
    EXPECT_EQ(countNodes(document->FirstChild, false), 3) << "a list of categories without products";

    addProduct(dairy, "Milk", true);
    EXPECT_TRUE(listHoldsProducts(grocery.get()));
    document = readListDocument(writeListDocument(grocery.get()));
    EXPECT_EQ(countNodes(document->FirstChild, false), 4);
    EXPECT_EQ(as<PProduct>(document->FirstChild->FirstChild->FirstChild)->Caption, "Milk");
}

TEST(ListDocument, MergeMatchesExactNamesAndCreatesTheRest)
{
    auto saved = newRoot();
    auto* market = add<PStore>(saved.get(), "Market");
    auto* dairy = add<PCategory>(market, "Dairy");
    auto* milk = addProduct(dairy, "Milk", true);
    milk->Amount = 3;
    milk->AmountNum = 1;
    milk->AmountDen = 4;
    milk->UnitName = "l";
    milk->Price = 0.99f;
    milk->Barcode = 4006381333931;
    milk->Comments = "fresh";
    addProduct(add<PCategory>(add<PStore>(saved.get(), "MARKET"), "Dairy"), "Yoghurt", true);

    auto catalogue = newRoot();
    auto* ownDairy = add<PCategory>(add<PStore>(catalogue.get(), "Market"), "Dairy");
    auto* ownMilk = addProduct(ownDairy, "Milk");
    ownMilk->Amount = 1;
    ownMilk->AmountNum = 1;
    ownMilk->AmountDen = 2;
    ownMilk->UnitName = "bottle";
    ownMilk->Price = 1.25f;

    reopen(saved.get(), catalogue.get());
    EXPECT_TRUE(ownMilk->OnList);
    EXPECT_EQ(ownMilk->Amount, 3);
    EXPECT_EQ(ownMilk->AmountNum, 1) << "the catalogue keeps its fraction";
    EXPECT_EQ(ownMilk->AmountDen, 2);
    EXPECT_EQ(ownMilk->UnitName, "l");
    EXPECT_EQ(ownMilk->Price, 1.25f);
    EXPECT_EQ(ownDairy->FirstChild->Next, nullptr) << "nothing new in the matched category";

    const auto* upper = as<PStore>(catalogue->FirstChild->Next);
    ASSERT_NE(upper, nullptr) << "a store differing in case is created anew";
    EXPECT_EQ(upper->Caption, "MARKET");
    const auto* yoghurt = as<PProduct>(upper->FirstChild->FirstChild);
    ASSERT_NE(yoghurt, nullptr);
    EXPECT_TRUE(yoghurt->OnList);

    // Opening the same file again changes nothing.
    reopen(saved.get(), catalogue.get());
    EXPECT_EQ(countNodes(catalogue->FirstChild, false), 6);
    EXPECT_EQ(ownMilk->Amount, 3);
}

TEST(ListDocument, NewProductsTakeTheFileFieldsButFractionAndBarcode)
{
    auto saved = newRoot();
    auto* milk = addProduct(add<PCategory>(saved.get(), "Dairy"), "Milk", true);
    milk->Amount = 1;
    milk->AmountNum = 1;
    milk->AmountDen = 2;
    milk->Barcode = 12345;
    milk->Price = 0.99f;
    milk->Coupon = true;
    milk->CouponExpires = 46000;
    milk->Energy = 64;
    milk->Comments = "fresh";
    milk->PictureFile = "/pics/milk.jpg";
    milk->UnitName = "l";

    auto empty = newRoot();
    reopen(saved.get(), empty.get());
    const auto* created = as<PProduct>(empty->FirstChild->FirstChild);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->OnList);
    EXPECT_EQ(created->Amount, 1);
    EXPECT_EQ(created->AmountDen, 0);
    EXPECT_EQ(created->Barcode, 0);
    EXPECT_EQ(created->Price, 0.99f);
    EXPECT_TRUE(created->Coupon);
    EXPECT_EQ(created->CouponExpires, 46000);
    EXPECT_EQ(created->Energy, 64);
    EXPECT_EQ(created->Comments, "fresh");
    EXPECT_EQ(created->PictureFile, "/pics/milk.jpg");
    EXPECT_EQ(created->UnitName, "l");
}

TEST(ListDocument, WrongVersionAndDamageAreRefused)
{
    EXPECT_THROW(readListDocument(std::string("\x01\0\0\0\0\0\0\0", 8)), WrongVersionError);
    EXPECT_THROW(readListDocument(std::string("\xD2\x07\0\0\x05\0\0\0", 8)), StreamReadError);
}

TEST(ListDocument, ClearTakesEverythingOffTheList)
{
    auto grocery = newRoot();
    auto* a = addProduct(add<PCategory>(grocery.get(), "A"), "a", true);
    auto* b = addProduct(add<PCategory>(grocery.get(), "B"), "b", true);
    clearList(grocery.get());
    EXPECT_FALSE(a->OnList || b->OnList);
}

} // namespace
} // namespace listrel
