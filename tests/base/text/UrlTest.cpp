/*
 * Writes form fields as URL text and reads them back, refusing a percent sign without two hex
 * digits after it.
 */
#include "base/text/Url.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(Url, FormsSurviveAnyText) {
    const FormFields fields = {{"name", "勇 &=+%"}, {"empty", ""}, {"id", "a-Z_0.~"}};
    EXPECT_EQ(EncodeForm(fields), "name=%E5%8B%87%20%26%3D%2B%25&empty=&id=a-Z_0.~");
    EXPECT_EQ(*DecodeForm(EncodeForm(fields)), fields);
    // Decoding takes more than EncodeForm writes: a plus for a space, lower-case hex, and a name
    // without an equals sign.
    EXPECT_EQ(*DecodeForm("a=b+c%2f=&&flag"), (FormFields{{"a", "b c/="}, {"flag", ""}}));
}

TEST(Url, RefusesBrokenEscapes) {
    for (const char* form : {"a=%", "a=%4", "a=%4g", "a=%-1", "%zz=1"}) EXPECT_FALSE(DecodeForm(form)) << form;
}

}  // namespace
}  // namespace vask
