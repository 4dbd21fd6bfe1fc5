/*
 * Turns C++ values into JSON and back, with one JsonCodec specialisation chosen per type at
 * compile time. WriteJson, WriteJsonText and ReadJson are the entry points, and the codecs of
 * containers, optionals and records call them again for what they hold, so a tree of values is
 * handled by recursion. Writing has two routes, a Json tree or text appended straight to a
 * JsonText, and a change of form has to be made in both. Reading fills an existing value and
 * carries one JsonPath down the recursion for error messages. Records pass their fields to a
 * writer or reader through Visit, while shared records of a derived type are looked up in
 * KindRegistry, which RegisterRecordKind must have filled beforehand.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/collections/InsertionOrderedMap.h"
#include "platform/collections/InsertionOrderedSet.h"
#include "platform/engine/math/Math.h"
#include "platform/store/EnumTable.h"
#include "platform/store/JsonPath.h"
#include "platform/store/JsonText.h"
#include "platform/store/KindRegistry.h"
#include "platform/store/Record.h"
#include "platform/store/StoreError.h"

namespace sv {

// The JSON form of every value kind a record may hold. Rules the game's data relies on:
// - an enum is written as its number and read from a number or its name; a number with no
//   name is kept as it is;
// - a missing key (or null, for a value that cannot be null) keeps the field's default;
// - std::optional is null when empty, so an optional text keeps null apart from "";
// - 64-bit integers are exact; floats are written with enough digits to come back exactly,
//   and the non-finite ones as the texts "NaN", "Infinity" and "-Infinity";
// - maps with text keys are objects; maps with any other key are arrays of {key, value};
// - a shared record of a registered kind carries the kind's name under "$type".
template <class T>
struct JsonCodec;

// This key is reserved in records held by shared pointers: it is written ahead of the fields, so a
// record must not visit a field of its own under the same name.
inline constexpr std::string_view kKindKey = "$type";

namespace detail {
// The callers rely on this never returning: they go straight on to use what they have just
// checked, such as *parsed in the enum codec, without a return of their own.
[[noreturn]] void ThrowReadError(const JsonPath& path, std::string_view message);
[[noreturn]] void ThrowTypeError(const JsonPath& path, std::string_view expected,
                                 const Json& found);
std::string TypeName(const std::type_info& type);
}  // namespace detail

// A type with a JSON form.
template <class T>
concept Storable = requires(const T& value, T& target, const Json& json, JsonPath& path) {
    // WriteText is not asked for, because WriteJsonText can do without it. Only the declarations
    // are checked: a vector of a type with no codec still passes here and fails to compile once
    // the body of its Write is used.
    JsonCodec<T>::Write(value);
    JsonCodec<T>::Read(json, target, path);
};

template <class T>
Json WriteJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
void ReadJson(const Json& json, T& value, JsonPath& path) {
    JsonCodec<T>::Read(json, value, path);
}

// Appends the value's compact JSON text; a kind without a text writer goes through its Json.
template <class T>
void WriteJsonText(const T& value, JsonText& text) {
    // The choice is made at compile time on this exact call, so a WriteText whose parameters do
    // not fit is passed over without an error and the value takes the longer route through a Json
    // tree.
    if constexpr (requires { JsonCodec<T>::WriteText(value, text); }) {
        JsonCodec<T>::WriteText(value, text);
    } else {
        text.Raw(JsonCodec<T>::Write(value));
    }
}

// Appends a record's saved fields to an object being written, in declaration order.
class JsonTextWriter {
public:
    explicit JsonTextWriter(JsonTextFields& fields) : fields_(fields) {}

    template <class T>
    void operator()(std::string_view key, const T& field) {
        // Next deals with the key and returns the JsonText to go on with, so one value has to
        // follow each call to it.
        WriteJsonText(field, fields_.Next(key));
    }
    // A field visited with the tag lands in this overload and leaves no trace in the output, not
    // even its key.
    template <class T>
    void operator()(std::string_view, const T&, RuntimeOnlyTag) {}

private:
    JsonTextFields& fields_;
};

// Writes a record's saved fields into a JSON object, in declaration order.
class JsonWriter {
public:
    // get_ref throws unless the Json already is an object, so callers create it with
    // Json::object() first. The writer keeps only a reference and must not outlive that Json.
    explicit JsonWriter(Json& object) : fields_(object.get_ref<Json::object_t&>()) {}

    template <class T>
    void operator()(std::string_view key, const T& field) {
        // Appending keeps the order of the Visit calls and looks for no equal key, so a record has
        // to give each of its fields a different one.
        fields_.emplace_back(std::string(key), WriteJson(field));
    }
    template <class T>
    void operator()(std::string_view, const T&, RuntimeOnlyTag) {}

private:
    Json::object_t& fields_;
};

// Reads a record's saved fields from a JSON object; keys that are missing keep the default.
class JsonReader {
public:
    JsonReader(const Json& object, JsonPath& path) : object_(object), path_(path) {}

    template <class T>
    void operator()(std::string_view key, T& field) {
        const auto it = object_.find(key);
        if (it == object_.end()) {
            return;
        }
        // The key is on the path only while this field is being read. An error raised deeper down
        // can therefore name it, and the scope's destructor removes it again even when ReadJson
        // throws.
        JsonPathScope scope(path_, key);
        ReadJson(*it, field, path_);
    }
    // Nothing is looked up for a tagged field, so a key of that name in the document is ignored
    // and the field keeps its value.
    template <class T>
    void operator()(std::string_view, T&, RuntimeOnlyTag) {}

private:
    const Json& object_;
    JsonPath& path_;
};

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static void WriteText(bool value, JsonText& text) { text.Bool(value); }
    static void Read(const Json& json, bool& value, JsonPath& path) {
        if (json.is_null()) {
            return;
        }
        // The numbers 0 and 1 are refused as well, since only true and false count as booleans.
        if (!json.is_boolean()) {
            detail::ThrowTypeError(path, "a boolean", json);
        }
        value = json.get<bool>();
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static void WriteText(T value, JsonText& text) { text.Integer(value); }
    static void Read(const Json& json, T& value, JsonPath& path) {
        if (json.is_null()) {
            return;
        }
        // The unsigned case has to come first, because is_number_integer is true for unsigned
        // numbers too. Read as std::int64_t, a number above 2^63 - 1 would turn negative.
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                detail::ThrowReadError(path,
                                       "number " + std::to_string(number) + " is out of range");
            }
            value = static_cast<T>(number);
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            // in_range compares the values whatever their signs. For a std::uint8_t field, -1 is
            // refused here, while a plain cast would have stored 255.
            if (!std::in_range<T>(number)) {
                detail::ThrowReadError(path,
                                       "number " + std::to_string(number) + " is out of range");
            }
            value = static_cast<T>(number);
        } else if (json.is_number_float()) {
            // Design data written by hand may hold 3.0 for 3; a fraction is a mistake.
            const double number = json.get<double>();
            // 3.0 passes and is stored as 3, while 3.5 fails the trunc test. For an 8-bit signed
            // T, 200.0 is whole but above 127, so it is refused too. NaN fails the first test
            // because it is not equal to itself, and an infinity fails one of the range tests.
            if (std::trunc(number) != number ||
                number < static_cast<double>(std::numeric_limits<T>::min()) ||
                number > static_cast<double>(std::numeric_limits<T>::max())) {
                detail::ThrowTypeError(path, "a whole number", json);
            }
            value = static_cast<T>(number);
        } else {
            detail::ThrowTypeError(path, "a whole number", json);
        }
    }
};

namespace detail {
Json WriteFloatingPoint(double value);
double ReadFloatingPoint(const Json& json, const JsonPath& path);
}  // namespace detail

template <class T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    // Each floating type goes through double. Widening a float is exact, so the cast back in Read
    // gives the very same float.
    static Json Write(T value) { return detail::WriteFloatingPoint(static_cast<double>(value)); }
    // The digits are those of the double, not of the float: 0.1f is written as
    // 0.10000000149011612. A whole value such as 3 is written as 3.0.
    static void WriteText(T value, JsonText& text) { text.Float(static_cast<double>(value)); }
    static void Read(const Json& json, T& value, JsonPath& path) {
        if (!json.is_null()) {
            value = static_cast<T>(detail::ReadFloatingPoint(json, path));
        }
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void WriteText(const std::string& value, JsonText& text) { text.String(value); }
    static void Read(const Json& json, std::string& value, JsonPath& path) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_string()) {
            detail::ThrowTypeError(path, "a text", json);
        }
        // get_ref refers to the text inside json, so the assignment makes the only copy.
        value = json.get_ref<const std::string&>();
    }
};

template <DeclaredEnum E>
struct JsonCodec<E> {
    using Underlying = std::underlying_type_t<E>;
    static Json Write(E value) { return static_cast<Underlying>(value); }
    static void WriteText(E value, JsonText& text) { text.Integer(static_cast<Underlying>(value)); }
    static void Read(const Json& json, E& value, JsonPath& path) {
        // Texts are handled first because the integer codec below would refuse them. Parse works
        // on the name alone, and value is changed only once a name has matched.
        if (json.is_string()) {
            const std::string& name = json.get_ref<const std::string&>();
            const std::optional<E> parsed = Enum<E>::Parse(name);
            if (!parsed) {
                detail::ThrowReadError(path, "\"" + name + "\" is not a name of this enum");
            }
            value = *parsed;
            return;
        }
        // Starting from the current value makes null work: the integer codec leaves number alone,
        // and the cast gives back the same enumerator. The range check is that of the underlying
        // type, so for an enum on std::uint8_t 300 throws, while 200 is kept even if no enumerator
        // has it.
        Underlying number = static_cast<Underlying>(value);
        JsonCodec<Underlying>::Read(json, number, path);
        value = static_cast<E>(number);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) {
        return value ? WriteJson(*value) : Json(nullptr);
    }
    static void WriteText(const std::optional<T>& value, JsonText& text) {
        if (value) {
            WriteJsonText(*value, text);
        } else {
            text.Null();
        }
    }
    static void Read(const Json& json, std::optional<T>& value, JsonPath& path) {
        // Null means empty here and clears a value that was set. Only a missing key, which never
        // gets as far as this codec, leaves the old content in place.
        if (json.is_null()) {
            value.reset();
            return;
        }
        // Reading into a new T means that fields missing from json take T's defaults and not what
        // the optional held before. If the read throws, value is untouched. T has to be default
        // constructible for this.
        T inner{};
        ReadJson(json, inner, path);
        value = std::move(inner);
    }
};

template <Record T>
struct JsonCodec<T> {
    static Json Write(const T& value) {
        Json object = Json::object();
        JsonWriter writer(object);
        // Visit is declared once for reading and writing; the writer never changes a field.
        const_cast<T&>(value).Visit(writer);
        return object;
    }
    static void WriteText(const T& value, JsonText& text) {
        text.Put('{');
        JsonTextFields fields(text);
        WriteFields(value, fields);
        text.Put('}');
    }
    // Kept apart from WriteText for callers that have already opened the object. The shared_ptr
    // codec writes the kind's name first and then has the fields added through the same
    // JsonTextFields.
    static void WriteFields(const T& value, JsonTextFields& fields) {
        JsonTextWriter writer(fields);
        const_cast<T&>(value).Visit(writer);
    }
    static void Read(const Json& json, T& value, JsonPath& path) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_object()) {
            detail::ThrowTypeError(path, "an object", json);
        }
        // The reader looks up only the keys that Visit names, so unknown ones are ignored, and so
        // is the kind key of a shared record. Fields are filled in place: if one throws, those
        // before it have already changed.
        JsonReader reader(json, path);
        value.Visit(reader);
        // Values derived from the saved fields are rebuilt, never trusted from the file.
        if constexpr (requires { value.AfterLoad(); }) {
            // This must come after Visit, when the fields are in place. Nested records read on the
            // way have already run their own AfterLoad at the end of their Read. A null record
            // returns earlier and does not get here.
            value.AfterLoad();
        }
    }
};

// Shared records: null or an object; a record of a registered kind carries its kind name.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    // What is written is the content and not the identity: two pointers to one object are written
    // out twice and come back as two separate objects. For the same reason the pointers must not
    // form a cycle, or the recursion would not end.
    static Json Write(const std::shared_ptr<T>& value) {
        if (!value) {
            return nullptr;
        }
        if (const auto* kind = SavedKind(*value)) {
            Json body = kind->write(*value);
            Json object = Json::object();
            auto& fields = object.get_ref<Json::object_t&>();
            // One place more than the body has, for the kind's name.
            fields.reserve(body.size() + 1);
            fields.emplace_back(std::string(kKindKey), kind->name);
            // The values are moved out of body, which is not needed afterwards, so that whole
            // subtrees are not copied. Appending them after the kind's name gives the same order
            // as WriteText.
            for (auto& [key, field] : body.get_ref<Json::object_t&>()) {
                fields.emplace_back(key, std::move(field));
            }
            return object;
        }
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;  // not reached: SavedKind refuses an abstract value without a kind
        } else {
            return WriteJson(*value);
        }
    }

    static void WriteText(const std::shared_ptr<T>& value, JsonText& text) {
        if (!value) {
            text.Null();
            return;
        }
        if (const auto* kind = SavedKind(*value)) {
            text.Put('{');
            // The kind's name and its fields share one JsonTextFields and so end up as members of
            // the same object. This is why writeFields must add no braces of its own.
            JsonTextFields fields(text);
            fields.Next(kKindKey).String(kind->name);
            kind->writeFields(*value, fields);
            text.Put('}');
            return;
        }
        if constexpr (!std::is_abstract_v<T>) {
            WriteJsonText(*value, text);
        }
    }

    static void Read(const Json& json, std::shared_ptr<T>& value, JsonPath& path) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        // A T without virtual functions has no dynamic type to tell apart and is written without a
        // kind, so for such a T the key is not even looked for.
        if constexpr (std::is_polymorphic_v<T>) {
            if (json.is_object()) {
                const auto tag = json.find(kKindKey);
                if (tag != json.end()) {
                    if (!tag->is_string()) {
                        // Adds the kind key to the path so that the message points at the tag and
                        // not at the record around it.
                        JsonPathScope scope(path, kKindKey);
                        detail::ThrowTypeError(path, "a kind name", *tag);
                    }
                    const std::string& name = tag->template get_ref<const std::string&>();
                    // The registry searched is that of T, so a kind registered only for some other
                    // base is unknown here.
                    const auto* kind = KindRegistry<T>::FindByName(name);
                    if (!kind) {
                        detail::ThrowReadError(path, "unknown record kind \"" + name + "\" for " +
                                                         detail::TypeName(typeid(T)));
                    }
                    // The new record is read in full before it is assigned. If the read throws,
                    // value still holds its old record. Nothing is carried over from that old
                    // record, so missing fields take the defaults of the created kind.
                    std::shared_ptr<T> created = kind->create();
                    kind->read(json, *created, path);
                    value = std::move(created);
                    return;
                }
            }
        }
        // Without a kind the record is a plain T, matching what SavedKind decides on writing. The
        // test has to be made at compile time because make_shared<T> does not compile for an
        // abstract T.
        if constexpr (std::is_abstract_v<T>) {
            detail::ThrowReadError(path,
                                   "a record kind is needed for " + detail::TypeName(typeid(T)));
        } else {
            auto created = std::make_shared<T>();
            ReadJson(json, *created, path);
            value = std::move(created);
        }
    }

private:
    // The registered kind a value is saved as, or none for a plain T; throws for a kind that
    // cannot be saved (not registered, or abstract).
    static const typename KindRegistry<T>::Kind* SavedKind(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            const std::type_info& type = typeid(value);
            // The name is needed only when the object's real type differs from T. A shared_ptr<T>
            // that holds exactly a T is written without one, even if T itself is registered, and
            // Read creates a T when the name is absent.
            if (type != typeid(T)) {
                const auto* kind = KindRegistry<T>::FindByType(type);
                if (!kind) {
                    throw StoreError("cannot store a " + detail::TypeName(type) + " as a " +
                                     detail::TypeName(typeid(T)) + ": the kind is not registered");
                }
                return kind;
            }
        }
        // No complete object has an abstract type, so for an abstract T the block above has
        // already returned a kind or thrown. This makes sure that such a T never gets the answer
        // for a plain record.
        if constexpr (std::is_abstract_v<T>) {
            throw StoreError("cannot store an abstract " + detail::TypeName(typeid(T)));
        }
        return nullptr;
    }
};

namespace detail {
template <class Container, class Insert>
void ReadArray(const Json& json, Container& container, JsonPath& path, Insert insert) {
    if (json.is_null()) {
        return;
    }
    if (!json.is_array()) {
        ThrowTypeError(path, "an array", json);
    }
    // Elements are collected in a separate container, so a bad element leaves the caller's one as
    // it was. Null also keeps the old content, whereas an empty array replaces it with an empty
    // container.
    Container result;
    std::size_t index = 0;
    for (const Json& element : json) {
        JsonPathScope scope(path, index++);
        // Each element starts from its default, which is what a null element becomes: [null, 5]
        // read into a vector of int gives 0 and 5.
        typename Container::value_type item{};
        ReadJson(element, item, path);
        insert(result, std::move(item));
    }
    container = std::move(result);
}

template <class Container>
void WriteArrayText(const Container& container, JsonText& text) {
    text.Put('[');
    bool first = true;
    for (const auto& item : container) {
        // Called before the item and not after it, so that no comma can follow the last one.
        text.Separate(first);
        WriteJsonText(item, text);
    }
    text.Put(']');
}

// The array follows the container's own iteration order: sorted for std::set, and unspecified for
// std::unordered_set, where two equal sets may be written differently.
template <class Container>
Json WriteArray(const Container& container) {
    Json array = Json::array();
    auto& elements = array.get_ref<Json::array_t&>();
    elements.reserve(container.size());
    for (const auto& item : container) {
        elements.push_back(WriteJson(item));
    }
    return array;
}
}  // namespace detail

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& value) {
        // A vector<bool> packs its items into bits and may hand out a proxy in place of a bool, so
        // each item is turned into a real bool before it becomes a Json.
        if constexpr (std::is_same_v<T, bool>) {
            Json array = Json::array();
            for (const bool item : value) {
                array.push_back(item);
            }
            return array;
        } else {
            return detail::WriteArray(value);
        }
    }
    static void WriteText(const std::vector<T>& value, JsonText& text) {
        detail::WriteArrayText(value, text);
    }
    static void Read(const Json& json, std::vector<T>& value, JsonPath& path) {
        detail::ReadArray(json, value, path,
                          [](std::vector<T>& out, T&& item) { out.push_back(std::move(item)); });
    }
};

template <class T>
struct JsonCodec<std::deque<T>> {
    static Json Write(const std::deque<T>& value) { return detail::WriteArray(value); }
    static void WriteText(const std::deque<T>& value, JsonText& text) {
        detail::WriteArrayText(value, text);
    }
    static void Read(const Json& json, std::deque<T>& value, JsonPath& path) {
        detail::ReadArray(json, value, path,
                          [](std::deque<T>& out, T&& item) { out.push_back(std::move(item)); });
    }
};

template <class T>
struct JsonCodec<std::list<T>> {
    static Json Write(const std::list<T>& value) { return detail::WriteArray(value); }
    static void WriteText(const std::list<T>& value, JsonText& text) {
        detail::WriteArrayText(value, text);
    }
    static void Read(const Json& json, std::list<T>& value, JsonPath& path) {
        detail::ReadArray(json, value, path,
                          [](std::list<T>& out, T&& item) { out.push_back(std::move(item)); });
    }
};

template <class T, class Compare>
struct JsonCodec<std::set<T, Compare>> {
    static Json Write(const std::set<T, Compare>& value) { return detail::WriteArray(value); }
    static void WriteText(const std::set<T, Compare>& value, JsonText& text) {
        detail::WriteArrayText(value, text);
    }
    static void Read(const Json& json, std::set<T, Compare>& value, JsonPath& path) {
        // insert ignores an item that is already there, so repeated elements collapse without an
        // error: [3, 1, 3] gives 1 and 3.
        detail::ReadArray(json, value, path,
                          [](std::set<T, Compare>& out, T&& item) { out.insert(std::move(item)); });
    }
};

template <class T, class Hash, class Eq>
struct JsonCodec<std::unordered_set<T, Hash, Eq>> {
    using Set = std::unordered_set<T, Hash, Eq>;
    static Json Write(const Set& value) { return detail::WriteArray(value); }
    static void WriteText(const Set& value, JsonText& text) { detail::WriteArrayText(value, text); }
    static void Read(const Json& json, Set& value, JsonPath& path) {
        detail::ReadArray(json, value, path,
                          [](Set& out, T&& item) { out.insert(std::move(item)); });
    }
};

template <class T, class Hash, class Eq>
struct JsonCodec<InsertionOrderedSet<T, Hash, Eq>> {
    using Set = InsertionOrderedSet<T, Hash, Eq>;
    using value_type = T;
    static Json Write(const Set& value) { return detail::WriteArray(value); }
    static void WriteText(const Set& value, JsonText& text) { detail::WriteArrayText(value, text); }
    // Goes through the same steps as detail::ReadArray, with Add in place of the insert callable.
    // A change to how null, the path or the final move is handled there has to be repeated here.
    static void Read(const Json& json, Set& value, JsonPath& path) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_array()) {
            detail::ThrowTypeError(path, "an array", json);
        }
        Set result;
        std::size_t index = 0;
        for (const Json& element : json) {
            JsonPathScope scope(path, index++);
            T item{};
            ReadJson(element, item, path);
            // Adding in the order of the array is what brings the insertion order back.
            result.Add(item);
        }
        value = std::move(result);
    }
};

template <class A, class B>
struct JsonCodec<std::pair<A, B>> {
    static Json Write(const std::pair<A, B>& value) {
        // Json::array makes the meaning explicit. From a bare braced list the library would build
        // an object if both halves were themselves arrays of two starting with a text.
        return Json::array({WriteJson(value.first), WriteJson(value.second)});
    }
    static void WriteText(const std::pair<A, B>& value, JsonText& text) {
        text.Put('[');
        WriteJsonText(value.first, text);
        text.Put(',');
        WriteJsonText(value.second, text);
        text.Put(']');
    }
    static void Read(const Json& json, std::pair<A, B>& value, JsonPath& path) {
        if (json.is_null()) {
            return;
        }
        // The size is checked before json[0] and json[1] are used. Both halves are then read in
        // place, so a null half keeps its old value, and an error in the second leaves the first
        // already changed.
        if (!json.is_array() || json.size() != 2) {
            detail::ThrowTypeError(path, "an array of two", json);
        }
        {
            // The inner block ends this scope before the next one starts. Otherwise an error in
            // the second half would be reported at [0][1] and not at [1].
            JsonPathScope scope(path, std::size_t{0});
            ReadJson(json[0], value.first, path);
        }
        JsonPathScope scope(path, std::size_t{1});
        ReadJson(json[1], value.second, path);
    }
};

namespace detail {
// Maps keyed by text are JSON objects; any other key makes an array of {key, value}.
template <class Map, class Key, class Value, class Put>
void ReadMap(const Json& json, Map& map, JsonPath& path, Put put) {
    if (json.is_null()) {
        return;
    }
    Map result;
    // Only std::string itself counts as text. A map from int to text, for example, is read from
    // [{"key": 1, "value": "x"}], and so is a map with an enum key. The writers below make the
    // same test, and the three have to agree.
    if constexpr (std::is_same_v<Key, std::string>) {
        if (!json.is_object()) {
            ThrowTypeError(path, "an object", json);
        }
        for (const auto& [key, element] : json.items()) {
            JsonPathScope scope(path, key);
            Value item{};
            ReadJson(element, item, path);
            put(result, std::string(key), std::move(item));
        }
    } else {
        if (!json.is_array()) {
            ThrowTypeError(path, "an array of {key, value}", json);
        }
        std::size_t index = 0;
        for (const Json& entry : json) {
            JsonPathScope scope(path, index++);
            if (!entry.is_object()) {
                ThrowTypeError(path, "a {key, value} object", entry);
            }
            const auto keyJson = entry.find("key");
            // An entry without a key has no place in the map, so this is an error, while a missing
            // value further down is accepted and gives the default Value.
            if (keyJson == entry.end()) {
                ThrowReadError(path, "the entry has no key");
            }
            // A null key leaves this default in place, so for an int key it means 0.
            Key key{};
            {
                JsonPathScope keyScope(path, "key");
                ReadJson(*keyJson, key, path);
            }
            Value item{};
            const auto valueJson = entry.find("value");
            if (valueJson != entry.end()) {
                JsonPathScope valueScope(path, "value");
                ReadJson(*valueJson, item, path);
            }
            put(result, std::move(key), std::move(item));
        }
    }
    // Assigned only after each entry has been read, so an error leaves the caller's map unchanged.
    // An empty object or array empties the map.
    map = std::move(result);
}

// Key comes first because callers have to name it, while Map is deduced from the argument.
template <class Key, class Map>
void WriteMapText(const Map& map, JsonText& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        text.Put('{');
        JsonTextFields fields(text);
        for (const auto& [key, item] : map) {
            WriteJsonText(item, fields.Next(key));
        }
        text.Put('}');
    } else {
        text.Put('[');
        bool first = true;
        for (const auto& [key, item] : map) {
            text.Separate(first);
            text.Put('{');
            // Each entry gets its own JsonTextFields, since every object starts its members
            // afresh. The commas between entries are the business of Separate above.
            JsonTextFields fields(text);
            WriteJsonText(key, fields.Next("key"));
            WriteJsonText(item, fields.Next("value"));
            text.Put('}');
        }
        text.Put(']');
    }
}

template <class Key, class Map>
Json WriteMap(const Map& map) {
    if constexpr (std::is_same_v<Key, std::string>) {
        Json object = Json::object();
        auto& fields = object.get_ref<Json::object_t&>();
        fields.reserve(map.size());
        for (const auto& [key, item] : map) {
            // Appended without a search for an equal key, which is enough because the keys of a
            // map are already unique.
            fields.emplace_back(key, WriteJson(item));
        }
        return object;
    } else {
        Json array = Json::array();
        for (const auto& [key, item] : map) {
            Json entry = Json::object();
            auto& fields = entry.get_ref<Json::object_t&>();
            fields.emplace_back("key", WriteJson(key));
            fields.emplace_back("value", WriteJson(item));
            array.push_back(std::move(entry));
        }
        return array;
    }
}
}  // namespace detail

template <class K, class V, class Compare>
struct JsonCodec<std::map<K, V, Compare>> {
    using Map = std::map<K, V, Compare>;
    static Json Write(const Map& value) { return detail::WriteMap<K>(value); }
    static void WriteText(const Map& value, JsonText& text) {
        detail::WriteMapText<K>(value, text);
    }
    static void Read(const Json& json, Map& value, JsonPath& path) {
        // insert_or_assign lets the last of several equal keys win: entries for key 1 with the
        // values 5 and then 7 leave 7.
        detail::ReadMap<Map, K, V>(json, value, path, [](Map& out, K&& k, V&& v) {
            out.insert_or_assign(std::move(k), std::move(v));
        });
    }
};

template <class K, class V, class Hash, class Eq>
struct JsonCodec<std::unordered_map<K, V, Hash, Eq>> {
    using Map = std::unordered_map<K, V, Hash, Eq>;
    static Json Write(const Map& value) { return detail::WriteMap<K>(value); }
    static void WriteText(const Map& value, JsonText& text) {
        detail::WriteMapText<K>(value, text);
    }
    static void Read(const Json& json, Map& value, JsonPath& path) {
        detail::ReadMap<Map, K, V>(json, value, path, [](Map& out, K&& k, V&& v) {
            out.insert_or_assign(std::move(k), std::move(v));
        });
    }
};

template <class K, class V, class Hash, class Eq>
struct JsonCodec<InsertionOrderedMap<K, V, Hash, Eq>> {
    using Map = InsertionOrderedMap<K, V, Hash, Eq>;
    static Json Write(const Map& value) { return detail::WriteMap<K>(value); }
    static void WriteText(const Map& value, JsonText& text) {
        detail::WriteMapText<K>(value, text);
    }
    static void Read(const Json& json, Map& value, JsonPath& path) {
        detail::ReadMap<Map, K, V>(json, value, path,
                                   [](Map& out, K&& k, V&& v) { out.Set(k, std::move(v)); });
    }
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static void WriteText(const Json& value, JsonText& text) { text.Raw(value); }
    // Takes the value as it is, null included, so null replaces the old content here where a
    // number or a record would keep it.
    static void Read(const Json& json, Json& value, JsonPath&) { value = json; }
};

// Engine value types, as objects of their components.
namespace detail {
template <class T, std::size_t N>
struct ComponentCodec {
    using Components = std::array<std::pair<std::string_view, float T::*>, N>;
    static Json Write(const T& value, const Components& components) {
        Json object = Json::object();
        auto& fields = object.get_ref<Json::object_t&>();
        for (const auto& [name, member] : components) {
            fields.emplace_back(std::string(name), WriteFloatingPoint(value.*member));
        }
        return object;
    }
    static void WriteText(const T& value, JsonText& text, const Components& components) {
        text.Put('{');
        JsonTextFields fields(text);
        for (const auto& [name, member] : components) {
            fields.Next(name).Float(static_cast<double>(value.*member));
        }
        text.Put('}');
    }
    static void Read(const Json& json, T& value, JsonPath& path, const Components& components) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_object()) {
            ThrowTypeError(path, "an object", json);
        }
        for (const auto& [name, member] : components) {
            const auto it = json.find(name);
            // Null has to be caught here because ReadFloatingPoint returns a number and cannot say
            // that the old one should stay. Components are replaced one by one: {"y": 5} read into
            // (1, 2, 3) gives (1, 5, 3).
            if (it != json.end() && !it->is_null()) {
                JsonPathScope scope(path, name);
                value.*member = static_cast<float>(ReadFloatingPoint(*it, path));
            }
        }
    }
};
}  // namespace detail

// The components come in as __VA_ARGS__ because the commas inside their braces would otherwise
// split them into separate macro arguments. N has to match their count: too many do not compile,
// and too few leave entries with null member pointers at the end.
#define SV_COMPONENT_CODEC(Type, N, ...)                                                  \
    template <>                                                                           \
    struct JsonCodec<Type> {                                                              \
        using Codec = detail::ComponentCodec<Type, N>;                                    \
        static constexpr Codec::Components kComponents{{__VA_ARGS__}};                    \
        static Json Write(const Type& value) { return Codec::Write(value, kComponents); } \
        static void WriteText(const Type& value, JsonText& text) {                        \
            Codec::WriteText(value, text, kComponents);                                   \
        }                                                                                 \
        static void Read(const Json& json, Type& value, JsonPath& path) {                 \
            Codec::Read(json, value, path, kComponents);                                  \
        }                                                                                 \
    };

// The quoted names are the keys in saved data. After a change to one, the component would no
// longer be found in existing data and would silently keep its default.
SV_COMPONENT_CODEC(Vector2, 2, {"x", &Vector2::x}, {"y", &Vector2::y})
SV_COMPONENT_CODEC(Vector3, 3, {"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z})
SV_COMPONENT_CODEC(Vector4, 4, {"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z},
                   {"w", &Vector4::w})
SV_COMPONENT_CODEC(Quaternion, 4, {"x", &Quaternion::x}, {"y", &Quaternion::y},
                   {"z", &Quaternion::z}, {"w", &Quaternion::w})
SV_COMPONENT_CODEC(Color, 4, {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a})
#undef SV_COMPONENT_CODEC

// Registers Derived as a kind of each base it is stored as, under its own name.
template <class Derived, class... Bases>
bool RegisterRecordKind(std::string name) {
    // The fold runs from the first base to the last and stops at the first Register that yields
    // false, leaving the bases after it unregistered. The name is passed on for each base, so it
    // must not be moved from here.
    return (KindRegistry<Bases>::template Register<Derived>(
                name,
                [](const Bases& value) { return WriteJson(static_cast<const Derived&>(value)); },
                [](const Json& json, Bases& value, JsonPath& path) {
                    // The static_cast relies on the record having been made by this kind's own
                    // create, as the shared_ptr codec does just before it calls read.
                    ReadJson(json, static_cast<Derived&>(value), path);
                },
                [](const Bases& value, JsonTextFields& fields) {
                    // Calls WriteFields and not WriteJsonText, because the caller has already
                    // opened the object and written the kind's name. Derived therefore needs the
                    // record codec.
                    JsonCodec<Derived>::WriteFields(static_cast<const Derived&>(value), fields);
                }) &&
            ...);
}

// Being inline, the variable can stand in a header and still registers once for the whole program.
// Derived is pasted into its name, so it has to be a plain identifier without "::". Its spelling
// is also what gets saved as the kind, so renaming the class makes records saved under the old
// name unreadable.
#define SV_RECORD_KIND(Derived, ...)                     \
    inline const bool svRecordKindRegistered_##Derived = \
        ::sv::RegisterRecordKind<Derived, __VA_ARGS__>(#Derived)

}  // namespace sv
