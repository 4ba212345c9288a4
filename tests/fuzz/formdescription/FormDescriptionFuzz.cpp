// Fuzz target over form descriptions and the pictures their binary properties hold: the reader either reads
// a description or raises orvo::Exception, and so does turning a property into a picture.
#include "framework/Exception.h"
#include "framework/FormDescription.h"
#include "skin/PropertyConversions.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void decodePictures(const orvo::FormObject& object) {
    for (const auto& property : object.properties) {
        if (property.second.kind != orvo::PropertyValue::Kind::Binary) continue;
        try {
            orvo::skin::PictureFromProperty(property.second);
        } catch (const orvo::Exception&) {
        }
    }
    for (const auto& child : object.children) decodePictures(child);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        decodePictures(orvo::parseFormDescription(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const orvo::Exception&) {
    }
    return 0;
}
