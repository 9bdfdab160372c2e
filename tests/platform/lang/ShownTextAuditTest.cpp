/*
 * Fills a scene with labels and checks which ones the audit lists as "name: text". The record is
 * made before the first Tr call, since shown texts are judged against the lookups it has seen.
 */
#include "platform/lang/ShownTextAudit.h"

#include <gtest/gtest.h>

#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/lang/TextRecord.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

TEST(ShownTextAuditTest, NamesTheLabelsWhoseWordsTheCodeWroteItself) {
    TextRecord record;
    Scene scene;
    auto label = [&scene](const char* name, std::string text, bool active = true) {
        Node* node = scene.CreateNode(name);
        node->AddComponent<Label>()->text = std::move(text);
        node->SetActive(active);
    };
    label("Title", Tr("Options"));
    label("Filled", Tr("Needs {0} more gold", "5k"));
    label("Amount", "1,5k");
    label("Price", "x4");
    label("Percent", "+25%");
    label("Count", "12AA/3");
    label("Written", "Hello");
    // "Options" was looked up but "Options 2" was not, so joining after the lookup is reported.
    label("Joined", Tr("Options") + " 2");
    // An inactive label is not reported, whatever its text.
    label("Hidden", "Hidden text", false);
    scene.Awaken();
    EXPECT_EQ(ShownTextAudit::Untranslated(scene, record),
              (std::vector<std::string>{"Written: Hello", "Joined: Options 2"}));
}

}  // namespace
}  // namespace yr
