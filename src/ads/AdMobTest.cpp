/*
 * A manual check of one advert adapter: Start writes the device identifier to the label, and Test
 * replaces it with the advert's outcome.
 */
#include "ads/AdMobTest.h"

#include "ads/GenericAdManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "platform/lang/Translator.h"

namespace yr {

void AdMobTest::Start() {
    if (output) output->SetText(Services::DeviceFacts().DeviceId());
}

void AdMobTest::Test() {
    if (!adManager || !adManager->AdReady()) {
        if (output) output->SetText(Tr("Ad Unavailable"));
        return;
    }
    // The callback holds the label itself, not this component, and a result other than Fail or
    // Skip reads as success.
    Label* label = output;
    adManager->ShowAd([label](AdResult result) {
        if (!label) return;
        label->SetText(result == AdResult::Fail   ? Tr("Failed!")
                       : result == AdResult::Skip ? Tr("Skipped!")
                                                  : Tr("Success!"));
    });
}

}  // namespace yr
