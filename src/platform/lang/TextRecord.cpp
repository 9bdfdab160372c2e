/*
 * Keeps a chain of records through one global pointer: a new one becomes active and its end
 * restores the previous, so they must end in reverse order.
 */
#include "platform/lang/TextRecord.h"

namespace yr {
namespace {

TextRecord* active = nullptr;

}  // namespace

TextRecord::TextRecord() : previous_(active) {
    active = this;
}

TextRecord::~TextRecord() {
    active = previous_;
}

TextRecord* TextRecord::Active() {
    return active;
}

void TextRecord::Looked(std::string_view text, std::string_view plural, std::string_view where) {
    // A repeated pair keeps its first place of origin.
    if (!seen_.emplace(std::string(text), std::string(plural)).second) return;
    sources_.push_back({std::string(text), std::string(plural), std::string(where)});
}

}  // namespace yr
