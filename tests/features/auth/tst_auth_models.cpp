#include "core/format_exception.h"
#include "features/auth/models/auth_models.h"

#include <gtest/gtest.h>

using namespace corvane;
using nlohmann::json;
using Texts = std::vector<std::string>;

TEST(AuthModels, ReadIntTakesIntegersAndTheIntegersTextsSpell)
{
    const struct {
        json value;
        std::int64_t expected;
    } cases[] = {
        {42, 42},
        {-3, -3},
        {"12", 12},
        {" 12 ", 12},
        {"0x10", 16},
        {4.5, 0},
        {json::parse("9.0"), 0},
        {"4.5", 0},
        {"twelve", 0},
        {true, 0},
        {nullptr, 0},
        {json::array({1}), 0},
        {json::parse("18446744073709551615"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readInt(c.value), c.expected) << c.value.dump();
}

TEST(AuthModels, ReadStringListNamesEachElementInOrder)
{
    const struct {
        const char* value;
        Texts expected;
    } cases[] = {
        {R"(["admin", {"name": "Manager"}, {"codename": "can_edit"}, {"code": 7}, "", 3])",
         {"admin", "Manager", "can_edit", "7", "3"}},
        {R"([{"name": null, "codename": "c", "code": "x"}, {"name": "", "code": "x"}, {"other": 1}])",
         {"c", R"({"other":1})"}},
        {R"(["  ", true, 2.0, null])", {"  ", "true", "2.0"}},
        {R"([])", {}},
        {R"({"name": "admin"})", {}},
        {R"("admin")", {}},
        {R"(null)", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readStringList(json::parse(c.value)), c.expected) << c.value;
}

TEST(AuthModels, ExtractServerMessageTakesTheFirstKeyThatSaysSomething)
{
    const struct {
        const char* body;
        std::optional<std::string> expected;
    } cases[] = {
        {R"({"detail": "  No active account found.  "})", "No active account found."},
        {R"({"detail": "   ", "message": " m "})", "m"},
        {R"({"message": "m", "detail": "d"})", "d"},
        {R"({"error": "e", "non_field_errors": ["n"]})", "e"},
        {R"({"non_field_errors": ["first", "second"]})", "first"},
        {R"({"detail": [" padded "]})", " padded "},
        {R"({"detail": [42, "x"]})", "42"},
        {R"({"detail": [], "error": "e"})", "e"},
        {R"({"detail": [""], "error": "e"})", "e"},
        {R"({"detail": 5, "message": {"text": "x"}, "error": false})", std::nullopt},
        {R"({"detail": "   "})", std::nullopt},
        {R"({})", std::nullopt},
        {R"(["detail"])", std::nullopt},
        {R"("Server error")", std::nullopt},
        {R"(null)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extractServerMessage(json::parse(c.body)), c.expected) << c.body;
}

TEST(AuthModels, AuthUserReadsLenientlyAndOnlyTrueIsTrue)
{
    const auto user = AuthUser::fromJson(json::parse(R"({
        "id": "12", "username": "amina", "is_active": true, "is_superuser": "true", "is_super_admin": 1,
        "roles": ["admin", {"name": "Manager"}], "departments": "sales", "extra": [1]})"));
    EXPECT_EQ(user.id(), 12);
    EXPECT_EQ(user.username(), "amina");
    EXPECT_TRUE(user.isActive());
    EXPECT_FALSE(user.isSuperuser());
    EXPECT_FALSE(user.isSuperAdmin());
    EXPECT_EQ(user.roles(), (Texts{"admin", "Manager"}));
    EXPECT_EQ(user.departments(), Texts{});
    EXPECT_EQ(user.permissions(), Texts{});

    const auto sparse = AuthUser::fromJson(json::parse(R"({"id": true, "username": null})"));
    EXPECT_EQ(sparse.id(), 0);
    EXPECT_EQ(sparse.username(), "");
    EXPECT_FALSE(sparse.isActive());
    EXPECT_EQ(AuthUser::fromJson(json::parse(R"({"username": 12})")).username(), "12");
}

TEST(AuthModels, LoginResultTakesTokensByTheirTextForm)
{
    const auto result = LoginResult::fromJson(
        json::parse(R"({"access": 12345, "refresh": "r-token", "user": {"id": 3, "is_active": true}})"));
    EXPECT_EQ(result.accessToken(), "12345");
    EXPECT_EQ(result.refreshToken(), "r-token");
    EXPECT_EQ(result.user().id(), 3);
    EXPECT_TRUE(result.user().isActive());
}

TEST(AuthModels, LoginResultRefusesAnswersWithoutASession)
{
    const char* bodies[] = {
        R"({"access": "a", "refresh": "", "user": {}})",
        R"({"access": "a", "user": {}})",
        R"({"access": null, "refresh": "r", "user": {}})",
        R"({"access": "  ", "refresh": "r", "user": {}})",
        R"({"access": "a", "refresh": "r"})",
        R"({"access": "a", "refresh": "r", "user": []})",
        R"({"access": "a", "refresh": "r", "user": "amina"})",
        R"({"access": "a\r\nX-Injected: 1", "refresh": "r", "user": {}})",
        R"({"access": "a", "refresh": "r\n", "user": {}})",
        R"({"access": "a\rb", "refresh": "r", "user": {}})",
        R"([])",
    };
    for (const auto* body : bodies) {
        try {
            (void)LoginResult::fromJson(json::parse(body));
            ADD_FAILURE() << "accepted " << body;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.message(), "Invalid authentication response.") << body;
        }
    }
}
