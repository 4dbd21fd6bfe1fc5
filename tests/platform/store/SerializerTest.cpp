/*
 * Checks how records become JSON text and return, using small types that describe their fields
 * through a Visit template. The same Visit serves writing, reading and copying, so its order is
 * the order in the text and a field it omits is not carried over. The largest record has a field
 * for each supported kind of value, and one helper fills it with awkward values that several tests
 * reuse. Others compare the direct text writer with the dump of the JSON tree byte for byte. Bad
 * input must raise an error naming source and path, and leave the target as it was.
 */
#include "platform/store/Serializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace sv {
namespace {

// The jump to 5 separates a number from a position in the list: 5 must read as Pear, though Pear
// is the second name.
SV_ENUM(Fruit, std::int32_t, Apple, Pear = 5, Plum)

struct Pose {
    Vector3 position;
    Quaternion rotation;
    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotation", rotation);
    }
    // Rotation is compared component by component with ==, so a lost digit in one of them makes
    // the poses unequal.
    bool operator==(const Pose& o) const {
        return position.Equals(o.position) && rotation.x == o.rotation.x &&
               rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
               rotation.w == o.rotation.w;
    }
};

// A record used as a map key, like a product item in the timed-claim table.
struct ItemKey {
    Fruit type = Fruit::Apple;
    std::optional<std::int32_t> target;
    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("target", target);
    }
    // std::map needs this order. An empty target sorts before a set one, so {Pear, nothing} and
    // {Pear, 0} are two separate keys.
    auto operator<=>(const ItemKey&) const = default;
};

struct Animal {
    // The virtual destructor makes the type polymorphic, which typeid and dynamic_cast need to
    // find the real kind behind an Animal pointer.
    virtual ~Animal() = default;
    std::string name;
    int scratch = 0;  // run time only
    template <class V>
    void Visit(V& v) {
        v("name", name);
        // The marker keeps the field out of the text, so a loaded or copied object has the default
        // 0 here.
        v("scratch", scratch, runtimeOnly);
    }
};
struct Dog : Animal {
    std::int32_t barks = 0;
    template <class V>
    void Visit(V& v) {
        // Visiting the base first puts its fields ahead of the derived ones. Without this call the
        // name would be lost on saving.
        Animal::Visit(v);
        v("barks", barks);
    }
};
struct Puppy : Dog {
    bool sleepy = false;
    template <class V>
    void Visit(V& v) {
        Dog::Visit(v);
        v("sleepy", sleepy);
    }
};
struct Cat : Animal {
    bool indoor = false;
    template <class V>
    void Visit(V& v) {
        Animal::Visit(v);
        v("indoor", indoor);
    }
};
struct Stray : Animal {};  // never registered

// The first argument is the kind, the rest are the base types it may be read through. Puppy lists
// Dog as well, so it fits a Dog pointer; Cat lists Animal alone and does not.
SV_RECORD_KIND(Dog, Animal);
SV_RECORD_KIND(Puppy, Animal, Dog);
SV_RECORD_KIND(Cat, Animal);

struct Everything {
    // A new field here also needs a line in Visit, a value in Filled and a check in the round-trip
    // test, or it goes untested.
    bool flag = false;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0.0f;
    double d = 0.0;
    std::string text;
    Fruit fruit = Fruit::Apple;
    std::optional<std::string> maybeText;
    std::optional<std::int32_t> maybeNumber;
    std::vector<std::int32_t> numbers;
    std::vector<bool> bits;
    // A map with text keys is written as an object.
    InsertionOrderedMap<std::string, std::int32_t> ordered;
    // A map with enum keys is written as an array of {key, value} entries, which also keeps the
    // order of insertion.
    InsertionOrderedMap<Fruit, std::vector<Fruit>> queue;
    std::map<ItemKey, std::pair<std::int64_t, std::int32_t>> claims;
    std::set<std::string> names;
    InsertionOrderedSet<std::string> orderedNames;
    Pose pose;
    Color color;
    std::vector<Pose> poses;
    int cache = 0;  // run time only

    template <class V>
    void Visit(V& v) {
        v("flag", flag);
        v("i32", i32);
        v("i64", i64);
        v("u64", u64);
        v("f", f);
        v("d", d);
        v("text", text);
        v("fruit", fruit);
        v("maybeText", maybeText);
        v("maybeNumber", maybeNumber);
        v("numbers", numbers);
        v("bits", bits);
        v("ordered", ordered);
        v("queue", queue);
        v("claims", claims);
        v("names", names);
        v("orderedNames", orderedNames);
        v("pose", pose);
        v("color", color);
        // This must stay the last field that is written: a later test cuts the text at "poses" to
        // get a fault that comes after all other fields.
        v("poses", poses);
        v("cache", cache, runtimeOnly);
    }
};

template <class M>
auto KeysOf(const M& map) {
    // std::map declares its keys const, and a vector cannot hold const elements, so the const is
    // stripped.
    std::vector<std::remove_const_t<typename M::value_type::first_type>> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

Everything Filled() {
    Everything e;
    e.flag = true;
    // The extremes of each integer width show up a value that passes through a narrower type or a
    // double on its way.
    e.i32 = std::numeric_limits<std::int32_t>::min();
    e.i64 = std::numeric_limits<std::int64_t>::max();
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.f = 0.1f;
    e.d = 1.0 / 3.0;
    // A tab and quotes need escaping, while the accented letters take two bytes each in UTF-8.
    e.text = "tab\t\"quote\" ünï";
    e.fruit = static_cast<Fruit>(10);  // a number with no name
    // An empty text and a zero are values, and must not come back as null.
    e.maybeText = "";
    e.maybeNumber = 0;
    e.numbers = {3, 1, 2};
    e.bits = {true, false, true};
    // The keys are neither in rising nor in falling order, so sorting them anywhere would be
    // noticed.
    e.ordered.Set("zeta", 1);
    e.ordered.Set("alpha", 2);
    e.ordered.Set("mid", 3);
    e.queue.Set(Fruit::Plum, {Fruit::Pear, Fruit::Apple});
    e.queue.Set(Fruit::Apple, {Fruit::Plum});
    // These two keys differ only in having no target or the target 0, and the number needs more
    // than 32 bits.
    e.claims[{Fruit::Pear, std::nullopt}] = {1700000000123LL, 3};
    e.claims[{Fruit::Pear, 0}] = {-1, 0};
    e.names = {"b", "a"};
    e.orderedNames = {"second", "first"};
    e.pose = {{1.5f, -2.25f, 1e-20f}, {0.0f, 0.70710677f, 0.0f, 0.70710677f}};
    e.color = {0.25f, 0.5f, 0.75f, 1.0f};
    e.poses = {e.pose, Pose{}};
    // Set to something other than the default, so that the load shows it was dropped.
    e.cache = 42;
    return e;
}

TEST(Serializer, EveryValueKindRoundTrips) {
    const Everything original = Filled();
    const std::string text = Serializer::ToText(original);
    const auto loaded = Serializer::FromText<Everything>(text, "test");

    EXPECT_EQ(loaded.flag, original.flag);
    EXPECT_EQ(loaded.i32, original.i32);
    EXPECT_EQ(loaded.i64, original.i64);
    EXPECT_EQ(loaded.u64, original.u64);
    // Comparing the bits is stricter than ==, which takes -0.0 and 0.0 as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.f), std::bit_cast<std::uint32_t>(original.f));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded.d), std::bit_cast<std::uint64_t>(original.d));
    EXPECT_EQ(loaded.text, original.text);
    EXPECT_EQ(static_cast<int>(loaded.fruit), 10);
    EXPECT_EQ(loaded.maybeText, std::optional<std::string>(""));
    EXPECT_EQ(loaded.maybeNumber, std::optional<std::int32_t>(0));
    EXPECT_EQ(loaded.numbers, original.numbers);
    EXPECT_EQ(loaded.bits, original.bits);
    EXPECT_EQ(KeysOf(loaded.ordered), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(*loaded.ordered.Find("alpha"), 2);
    // Plum was put in first and has the larger number, so its first place proves the order of
    // insertion.
    EXPECT_EQ(KeysOf(loaded.queue), (std::vector<Fruit>{Fruit::Plum, Fruit::Apple}));
    EXPECT_EQ(*loaded.queue.Find(Fruit::Plum), (std::vector<Fruit>{Fruit::Pear, Fruit::Apple}));
    EXPECT_EQ(loaded.claims, original.claims);
    EXPECT_EQ(loaded.names, original.names);
    EXPECT_EQ(std::vector<std::string>(loaded.orderedNames.begin(), loaded.orderedNames.end()),
              (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(loaded.pose, original.pose);
    EXPECT_EQ(loaded.color, original.color);
    EXPECT_EQ(loaded.poses, original.poses);
    EXPECT_EQ(loaded.cache, 0);
    EXPECT_EQ(text.find("cache"), std::string::npos);
    // Keys come out in declaration order.
    EXPECT_LT(text.find("\"flag\""), text.find("\"i32\""));
    // find returns npos when the name is missing, and that is larger than the size, so this says
    // that "poses" is in the text.
    EXPECT_LT(text.find("\"poses\""), text.size());
}

TEST(Serializer, NullTextAndEmptyTextStayApart) {
    Everything absent;
    Everything empty;
    empty.maybeText = "";
    EXPECT_EQ(Serializer::FromText<Everything>(Serializer::ToText(absent), "t").maybeText,
              std::nullopt);
    EXPECT_EQ(Serializer::FromText<Everything>(Serializer::ToText(empty), "t").maybeText,
              std::optional<std::string>(""));
}

TEST(Serializer, FloatsComeBackBitForBit) {
    const float values[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (const float value : values) {
        // The value goes through a list, so infinities and NaN, for which JSON has no number, are
        // tried as elements.
        const std::vector<float> list{value};
        const auto back = Serializer::FromText<std::vector<float>>(Serializer::ToText(list), "t");
        ASSERT_EQ(back.size(), 1u);
        // NaN is unequal to itself and its bits are not promised, so only being NaN is checked.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(back[0]));
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back[0]), std::bit_cast<std::uint32_t>(value))
                << value;
        }
    }
}

TEST(Serializer, ReadingRules) {
    struct Case {
        const char* json;
        std::function<void(const Everything&)> check;
    };
    const Case cases[] = {
        {R"({"fruit": "Plum"})", [](const Everything& e) { EXPECT_EQ(e.fruit, Fruit::Plum); }},
        {R"({"fruit": 5})", [](const Everything& e) { EXPECT_EQ(e.fruit, Fruit::Pear); }},
        {R"({"fruit": 99})", [](const Everything& e) { EXPECT_EQ(static_cast<int>(e.fruit), 99); }},
        {R"({"i32": 7.0})", [](const Everything& e) { EXPECT_EQ(e.i32, 7); }},
        {R"({"maybeText": null, "maybeNumber": null})",
         [](const Everything& e) {
             // Fields of optional type take null as a value, unlike the plain fields in the next
             // case.
             EXPECT_EQ(e.maybeText, std::nullopt);
             EXPECT_EQ(e.maybeNumber, std::nullopt);
         }},
        {R"({"i32": null, "text": null, "unknown": [1, 2]})",
         [](const Everything& e) {
             EXPECT_EQ(e.i32, 11);  // null and missing keep the default
             EXPECT_EQ(e.text, "kept");
         }},
        {R"({"pose": {"position": {"y": 4}}})",
         [](const Everything& e) {
             // An object that names only y changes only y: x and z keep 0, and the rotation stays
             // at its default with w = 1.
             EXPECT_TRUE(e.pose.position.Equals({0.0f, 4.0f, 0.0f}));
             EXPECT_EQ(e.pose.rotation.w, 1.0f);
         }},
        {R"({"f": "Infinity"})", [](const Everything& e) { EXPECT_TRUE(std::isinf(e.f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Everything e;
        // Values other than the defaults tell a field left alone from one that was reset.
        e.i32 = 11;
        e.text = "kept";
        Serializer::FromText(c.json, e, "case");
        c.check(e);
    }
}

TEST(Serializer, BadInputNamesTheSourceAndTheFieldPath) {
    // Each message needs only to be part of the error. Paths join fields with dots and add list
    // places in brackets, as in poses[1].position.x. The number 3000000000 is refused because an
    // int32 ends at 2147483647.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"i32": )", "data.json: malformed JSON"},
        {R"([1, 2])", "data.json: (root): expected an object, found an array"},
        {R"({"i32": "x"})", "data.json: i32: expected a whole number, found a text"},
        {R"({"i32": 3000000000})", "data.json: i32: number 3000000000 is out of range"},
        {R"({"i32": 1.5})", "i32: expected a whole number, found a number with a fraction"},
        {R"({"flag": 1})", "flag: expected a boolean"},
        {R"({"numbers": [1, "a"]})", "data.json: numbers[1]: expected a whole number"},
        {R"({"fruit": "Banana"})", "fruit: \"Banana\" is not a name of this enum"},
        {R"({"poses": [{}, {"position": {"x": true}}]})", "poses[1].position.x: expected a number"},
        {R"({"queue": {"0": []}})", "queue: expected an array of {key, value}"},
        {R"({"claims": [{"value": [1, 2]}]})", "claims[0]: the entry has no key"},
        {R"({"ordered": {"a": "b"}})", "ordered.a: expected a whole number"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        Everything e;
        try {
            Serializer::FromText(json, e, "data.json");
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the other cases still run.
            ADD_FAILURE() << "no error";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(Serializer, CutOffOrGarbledTextGivesAnErrorAndLeavesTheTargetUntouched) {
    const std::string text = Serializer::ToText(Filled());
    Everything before;
    before.i32 = 11;
    before.text = "kept";
    before.numbers = {4, 5};
    const std::string beforeText = Serializer::ToText(before);
    const auto expectRefused = [&](std::string_view bad) {
        // Each attempt starts from a fresh copy, so one that did change its target could not
        // affect the next.
        Everything target = before;
        EXPECT_THROW(Serializer::FromText(bad, target, "bad"), StoreError) << bad;
        // Everything has no operator==, so the two states are compared by their text.
        EXPECT_EQ(Serializer::ToText(target), beforeText) << bad;
    };
    // Each prefix lacks at least the closing brace, and length 0 tries the empty text. The step of
    // 3 only keeps the number of parses down.
    for (std::size_t length = 0; length < text.size(); length += 3) {
        expectRefused(std::string_view(text).substr(0, length));
    }
    // A raw control byte is never valid JSON, inside a text or out of one.
    for (std::size_t i = 0; i < text.size(); i += 5) {
        std::string garbled = text;
        garbled[i] = '\x01';
        expectRefused(garbled);
    }
    // Well-formed text whose last field is wrong: every field before it was read already.
    const std::string lastFieldWrong = text.substr(0, text.rfind("\"poses\":")) + "\"poses\":7}";
    // A 7 cannot be a list of poses. By then the earlier fields have been read, yet the target
    // must still hold 11, "kept" and {4, 5}.
    expectRefused(lastFieldWrong);
}

struct Zoo {
    std::vector<std::shared_ptr<Animal>> animals;
    std::shared_ptr<Dog> star;
    template <class V>
    void Visit(V& v) {
        v("animals", animals);
        v("star", star);
    }
};

TEST(Serializer, BaseTypedListKeepsEachKind) {
    Zoo zoo;
    auto dog = std::make_shared<Dog>();
    dog->name = "Rex";
    dog->barks = 3;
    dog->scratch = 9;
    auto puppy = std::make_shared<Puppy>();
    puppy->name = "Bit";
    puppy->sleepy = true;
    auto cat = std::make_shared<Cat>();
    cat->indoor = true;
    auto plain = std::make_shared<Animal>();
    plain->name = "plain";
    // The list mixes two levels of derived kinds, the base itself and a null, and the same puppy
    // is also the star.
    zoo.animals = {dog, puppy, cat, plain, nullptr};
    zoo.star = puppy;

    const std::string text = Serializer::ToText(zoo);
    // The kind comes first, then the base field, then the derived one; scratch is 9 here but does
    // not appear.
    EXPECT_NE(text.find(R"({"$type":"Dog","name":"Rex","barks":3})"), std::string::npos) << text;
    const auto loaded = Serializer::FromText<Zoo>(text, "zoo");

    ASSERT_EQ(loaded.animals.size(), 5u);
    const auto* rex = dynamic_cast<const Dog*>(loaded.animals[0].get());
    ASSERT_NE(rex, nullptr);
    // The cast above would accept a Puppy as well; typeid asks for exactly Dog.
    EXPECT_EQ(typeid(*loaded.animals[0]), typeid(Dog));
    EXPECT_EQ(rex->barks, 3);
    EXPECT_EQ(rex->scratch, 0);
    EXPECT_EQ(typeid(*loaded.animals[1]), typeid(Puppy));
    EXPECT_TRUE(dynamic_cast<const Puppy&>(*loaded.animals[1]).sleepy);
    EXPECT_EQ(typeid(*loaded.animals[2]), typeid(Cat));
    // Animal has no registration line of its own, yet an object of exactly the pointer's type
    // still saves and loads.
    EXPECT_EQ(typeid(*loaded.animals[3]), typeid(Animal));
    EXPECT_EQ(loaded.animals[3]->name, "plain");
    // A null keeps its place in the list instead of being skipped.
    EXPECT_EQ(loaded.animals[4], nullptr);
    ASSERT_NE(loaded.star, nullptr);
    EXPECT_EQ(typeid(*loaded.star), typeid(Puppy));
}

// Saves are written as text directly; what was saved before must read the same bytes.
TEST(Serializer, CompactTextIsTheDumpOfItsJsonByteForByte) {
    const auto expectSameBytes = [](const auto& value) {
        // The dump of the JSON tree is the reference, and the direct writer must match it in
        // spacing, escapes and number form.
        EXPECT_EQ(Serializer::ToText(value), Serializer::ToJson(value).dump());
    };
    expectSameBytes(Filled());
    expectSameBytes(Everything{});
    // These include values on both sides of a change in notation, such as 999999999999999.0 and
    // 1e15, besides signed zero and values that are not finite.
    expectSameBytes(std::vector<double>{
        0.1, 0.0, -0.0, 15.0, -3.0, 999999999999999.0, 1e15, 1e21, 1e-7, 123456789012345680.0,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()});
    expectSameBytes(std::vector<std::string>{"", "plain", "back\\slash", "ctl\x01\x1f\x7f",
                                             "line\r\n\b\f", "ünï ✓ 𝄞"});
    // The key with a quote shows that keys are escaped as values are, and its list is empty.
    expectSameBytes(std::map<std::string, std::deque<std::int64_t>>{
        {"b", {std::numeric_limits<std::int64_t>::min()}}, {"a\"", {}}});
    expectSameBytes(std::map<std::int32_t, std::list<bool>>{{-3, {true, false}}, {7, {}}});
    expectSameBytes(std::optional<Json>(Json::parse(R"({"z":[1,2.5,null],"a":"x"})")));
    Zoo zoo;
    auto puppy = std::make_shared<Puppy>();
    puppy->name = "Bit";
    zoo.animals = {std::make_shared<Dog>(), puppy, std::make_shared<Animal>(), nullptr};
    zoo.star = puppy;
    expectSameBytes(zoo);
}

// Texts are scanned eight bytes at a time for what needs escaping: every ASCII byte and a
// two-byte letter, at every place of a text that spans whole words and a tail.
TEST(Serializer, EveryByteAtEveryPlaceIsWrittenAsTheLibraryWritesIt) {
    // 19 is 8 + 8 + 3: two whole words and a tail of three, so each byte is tried at every
    // position in a word and in the tail.
    for (std::size_t at = 0; at < 19; ++at) {
        for (int byte = 0; byte < 0x80; ++byte) {
            std::string text(19, 'k');
            text[at] = static_cast<char>(byte);
            ASSERT_EQ(Serializer::ToText(text), Serializer::ToJson(text).dump())
                << byte << "@" << at;
        }
        std::string letter(19, 'k');
        // At place 7 the two bytes fall into different words. At place 18 only one character is
        // left to replace, so the text grows to 20 bytes.
        letter.replace(at, 2, "\xc3\xa9");
        ASSERT_EQ(Serializer::ToText(letter), Serializer::ToJson(letter).dump()) << at;
    }
}

// Number texts are kept between writes; a number met again, or one that took its place in
// the table, must still come out as the library writes it.
TEST(Serializer, NumbersWrittenAgainKeepTheirBytes) {
    // The standard fixes this generator's output, so seed 5 gives the same numbers on each
    // platform.
    std::mt19937_64 random(5);
    std::vector<double> numbers;
    for (int i = 0; i < 5000; ++i) {
        const auto bits = random();
        const double any = std::bit_cast<double>(bits);
        // Bit patterns with all exponent bits set are infinities or NaN. They are replaced by a
        // finite number made from the same bits.
        numbers.push_back(std::isfinite(any) ? any : static_cast<double>(bits) * 1e-20);
        // This is worked out in float and then widened, which gives doubles with long decimal
        // texts.
        numbers.push_back(static_cast<float>(i) * 0.37f + 0.25f);
    }
    const std::string first = Serializer::ToText(numbers);
    EXPECT_EQ(first, Serializer::ToJson(numbers).dump());
    // The second write meets numbers seen before; the reversed one below meets them in another
    // order, so different texts are replaced along the way.
    EXPECT_EQ(Serializer::ToText(numbers), first);
    std::reverse(numbers.begin(), numbers.end());
    EXPECT_EQ(Serializer::ToText(numbers), Serializer::ToJson(numbers).dump());
}

TEST(Serializer, UnknownKindsAreErrorsBothWays) {
    Zoo zoo;
    zoo.animals = {std::make_shared<Stray>()};
    // The real type is not Animal, and writing it as one would lose its kind, so it is refused.
    EXPECT_THROW(Serializer::ToText(zoo), StoreError);
    try {
        Serializer::FromText<Zoo>(R"({"animals": [{"$type": "Cow"}]})", "zoo.json");
        ADD_FAILURE() << "no error";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("zoo.json: animals[0]: unknown record kind \"Cow\""),
                  std::string::npos)
            << e.what();
    }
    // A kind registered under Animal only is not a Dog.
    EXPECT_THROW(Serializer::FromText<Zoo>(R"({"star": {"$type": "Cat"}})", "zoo.json"),
                 StoreError);
}

TEST(Serializer, DeepCopySharesNothingAndDropsRunTimeFields) {
    Zoo zoo;
    auto dog = std::make_shared<Dog>();
    dog->name = "Rex";
    dog->scratch = 5;
    zoo.animals = {dog};
    zoo.star = dog;

    Zoo copy = DeepCopy(zoo);
    ASSERT_EQ(copy.animals.size(), 1u);
    EXPECT_NE(copy.animals[0], zoo.animals[0]);
    EXPECT_EQ(typeid(*copy.animals[0]), typeid(Dog));
    // Copying follows the same rule as saving: the original has 5 here, the copy the default.
    EXPECT_EQ(copy.animals[0]->scratch, 0);
    copy.animals[0]->name = "Changed";
    // The original dog stands in both places, so a change through either pointer of the copy must
    // leave it alone.
    copy.star->barks = 7;
    EXPECT_EQ(dog->name, "Rex");
    EXPECT_EQ(dog->barks, 0);

    // Through a base pointer the copy still has the real kind and is not cut down to an Animal.
    const std::shared_ptr<Animal> clone = DeepCopy(std::shared_ptr<Animal>(dog));
    EXPECT_EQ(typeid(*clone), typeid(Dog));
    EXPECT_NE(clone, dog);
}

}  // namespace
}  // namespace sv
