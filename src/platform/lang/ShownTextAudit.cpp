/*
 * Lists visible labels whose text holds words but isn't in the record of shown texts. The record
 * has to be on before the labels get their texts, or translated ones are listed too.
 */
#include "platform/lang/ShownTextAudit.h"

#include <regex>

#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/lang/TextRecord.h"
#include "platform/lang/Translator.h"

namespace yr {

bool ShownTextAudit::ReadsTheSameEverywhere(const std::string& text) {
    // An amount as the number styles write it, with a sign, a times sign or a suffix.
    static const std::regex kNumber(R"([+\-x]?[0-9][0-9.,]*(e[+\-]?[0-9]+)?[A-Za-z]{0,2})");
    // A space replaces each number so that the letters on either side don't join into a word.
    return !Translator::HasWords(std::regex_replace(text, kNumber, " "));
}

std::vector<std::string> ShownTextAudit::Untranslated(const Scene& scene,
                                                      const TextRecord& record) {
    std::vector<std::string> found;
    for (const Label* label : scene.FindAllObjectsOfType<Label>()) {
        const Node* node = label->GetNode();
        if (!node || !node->ActiveInHierarchy() || label->text.empty()) continue;
        // The whole label text must equal a recorded one; a label joined from two recorded texts
        // is listed.
        if (ReadsTheSameEverywhere(label->text) || record.WasShown(label->text)) continue;
        found.push_back(node->Name() + ": " + label->text);
    }
    return found;
}

}  // namespace yr
