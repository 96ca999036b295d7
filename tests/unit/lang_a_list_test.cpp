/*
 * Tests a list that stores pointers and grows when it is full. The growth cases run as a
 * parameterised test, with doubling on and off, and check capacity and order together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lang/a_list.h"

namespace zantu {
namespace {

// Fills a list with pointers into `storage` and returns it.
void Fill(AList<int>& list, std::vector<int>& storage, int count) {
  // The list gets the addresses of the elements, so storage needs at least count of them and must
  // not be resized while the list is used.
  for (int i = 0; i < count; ++i) list.Add(&storage[i]);
}

TEST(AListTest, StartsEmptyWithSixteenSlots) {
  AList<int> list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 16);
}

struct GrowthCase {
  bool doubling;
  int elements;
  int capacity;
};
// GoogleTest calls this to print a parameter in its messages.
void PrintTo(const GrowthCase& c, std::ostream* os) {
  *os << c.elements << " elements, doubling " << (c.doubling ? "on" : "off");
}

class AListGrowthTest : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(AListGrowthTest, GrowsWhenFullAndKeepsElementsInOrder) {
  const GrowthCase& c = GetParam();
  std::vector<int> storage(c.elements);
  AList<int> list;
  list.Set_Doubling(c.doubling);
  Fill(list, storage, c.elements);
  EXPECT_EQ(list.Capacity(), c.capacity);
  ASSERT_EQ(list.Count(), c.elements);
  for (int i = 0; i < c.elements; ++i) EXPECT_EQ(list[i], &storage[i]) << i;
}

// With doubling off each growth adds 16 slots, so 33 elements need 48. With it on the capacity
// doubles, and the same 33 get 64.
INSTANTIATE_TEST_SUITE_P(Cases, AListGrowthTest,
                         ::testing::Values(GrowthCase{false, 16, 16}, GrowthCase{false, 17, 32},
                                           GrowthCase{false, 33, 48}, GrowthCase{false, 49, 64},
                                           GrowthCase{true, 17, 32}, GrowthCase{true, 33, 64},
                                           GrowthCase{true, 65, 128}));

TEST(AListTest, IndexOutsideTheElementsThrowsZero) {
  std::vector<int> storage(3);
  AList<int> empty;
  EXPECT_THROW(empty.Get(0), AList<int>::AList_Exception);

  AList<int> list;
  Fill(list, storage, 3);
  // 3 and 15 lie within the 16 slots but past the three elements, so the limit is the count and
  // not the capacity.
  for (int index : {-1, 3, 15, 16}) {
    try {
      (void)list[index];
      ADD_FAILURE() << "no throw for index " << index;
    } catch (const AList<int>::AList_Exception& e) {
      EXPECT_EQ(e.value, 0);
    }
  }
  EXPECT_EQ(list.Get(2), &storage[2]);
}

}  // namespace
}  // namespace zantu
