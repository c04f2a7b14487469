// The roles in a real agent process against the fake server: the goalie
// follows its motion with the team message in every cycle of play; the
// linebacker and a centre forward walk and never speak.
#include "session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A standing-robot capture as robot `number` of the left team would have
// received it: the uniform number the server reports and the robot's own
// lower arms in its view carry that number.
std::vector<std::string> AsNumber(const std::vector<std::string>& capture, int number)
{
    std::vector<std::string> out;
    for (const std::string& m : capture) {
        std::string s = ReplaceAll(m, "(unum 2)", "(unum " + std::to_string(number) + ")");
        out.push_back(ReplaceAll(s, "(team QOR3D) (id 2)", "(team QOR3D) (id " + std::to_string(number) + ")"));
    }
    return out;
}

// Five team-mates in view just short of the ball, so this player ranks sixth
// by distance to the ball: a centre forward.
std::vector<std::string> WithFiveTeammatesAtTheBall(const std::vector<std::string>& capture)
{
    const std::string ball = "(B (pol ";
    std::vector<std::string> out;
    for (const std::string& m : capture) {
        const size_t at = m.find(ball);
        const size_t end = at == std::string::npos ? at : m.find("))", at);
        if (end == std::string::npos) {
            out.push_back(m);
            continue;
        }
        char* rest = nullptr;
        const float d = std::strtof(m.c_str() + at + ball.size(), &rest);
        const float theta = std::strtof(rest, nullptr);
        std::string mates;
        for (int n = 3; n <= 7; ++n) {
            char head[160];
            std::snprintf(head, sizeof head, " (P (team QOR3D) (id %d) (head (pol %.2f %.2f 5.00)))", n, d - 0.2f,
                          theta);
            mates += head;
        }
        std::string s = m;
        s.insert(end + 2, mates);
        out.push_back(s);
    }
    return out;
}

std::string PlayMode(const std::string& message)
{
    const size_t at = message.find("(pm ");
    const size_t end = at == std::string::npos ? at : message.find(')', at);
    return end == std::string::npos ? std::string() : message.substr(at + 4, end - at - 4);
}

float GameTime(const std::string& message)
{
    const std::string key = "(GS (t ";
    const size_t at = message.find(key);
    return at == std::string::npos ? -1 : std::strtof(message.c_str() + at + key.size(), nullptr);
}

// The 22 joint speed commands, each effector once with a finite value, and nothing else.
bool IsJointCommandText(const std::string& text)
{
    static const std::set<std::string> effectors = {
        "he1",  "he2",  "lle1", "lle2", "lle3", "lle4", "lle5", "lle6", "rle1", "rle2", "rle3",
        "rle4", "rle5", "rle6", "lae1", "lae2", "lae3", "lae4", "rae1", "rae2", "rae3", "rae4"};
    std::set<std::string> names;
    size_t at = 0;
    while (at < text.size()) {
        const size_t blank = text.find(' ', at);
        const size_t close = text.find(')', at);
        if (text[at] != '(' || blank == std::string::npos || close == std::string::npos || blank > close)
            return false;
        const std::string name = text.substr(at + 1, blank - at - 1);
        const std::string value = text.substr(blank + 1, close - blank - 1);
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        if (!effectors.count(name) || !names.insert(name).second || end != value.c_str() + value.size() ||
            !std::isfinite(v))
            return false;
        at = close + 1;
    }
    return names.size() == 22;
}

// The role this build gives in play to a robot receiving these messages,
// worked out in a child process so the test's own globals stay untouched.
int RoleInPlay(const std::vector<std::string>& messages)
{
    const pid_t child = fork();
    if (child == 0) {
        int inPlay = 0;
        for (size_t i = 0; i < messages.size() && inPlay < 5; ++i) {
            std::string message = messages[i];
            messageParser.ParseMsg(message);
            if (i < 2)
                continue;
            wm.UpdateWorldModel();
            behavior.Think();
            if (PlayMode(messages[i]) == "PlayOn")
                ++inPlay;
        }
        _exit(behavior.myRole);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Runs the agent through the messages and returns its answers to messages 3 on.
std::vector<std::string> Play(Session& s, const std::vector<std::string>& messages, int number)
{
    std::vector<std::string> answers;
    if (!s.Begin({"--Unum=" + std::to_string(number)}))
        return answers;
    for (size_t i = 0; i < messages.size(); ++i) {
        const std::string answer = s.Exchange(messages[i]);
        if (i >= 2)
            answers.push_back(answer);
    }
    return answers;
}

} // namespace

TEST(RolesInPlay, GoalieInPlayAnswersItsMotionThenTheTeamMessage)
{
    // Robot 1 of the left team, standing at (-3, 1) with the ball in view and
    // nobody else: every slot is free and it may turn to the goal.
    std::vector<std::string> messages = LoadFixture("hear-self.txt");
    messages.resize(200);
    ASSERT_EQ(RoleInPlay(messages), ROLE_GOALIE);
    Session s;
    const std::vector<std::string> answers = Play(s, messages, 1);
    ASSERT_EQ(answers.size(), messages.size() - 2) << s.agent.Stderr();

    int inPlay = 0;
    for (size_t i = 2; i < messages.size(); ++i) {
        if (PlayMode(messages[i]) != "PlayOn")
            continue;
        ++inPlay;
        const std::string& answer = answers[i - 2];
        char stamp[16];
        std::snprintf(stamp, sizeof stamp, "T%06.2f", GameTime(messages[i]) + 0.01); // the ball is seen
        const std::string say = std::string("(say s1") + stamp + "GSANBNCNDNY)";
        ASSERT_GT(answer.size(), say.size()) << "message " << i + 1;
        EXPECT_EQ(answer.substr(answer.size() - say.size()), say) << "message " << i + 1;
        EXPECT_TRUE(IsJointCommandText(answer.substr(0, answer.size() - say.size()))) << "message " << i + 1;
        EXPECT_EQ(answer.find("(say"), answer.size() - say.size()) << "one say, at the end";
    }
    EXPECT_GT(inPlay, 30);
    EXPECT_TRUE(s.End());
}

TEST(RolesInPlay, LinebackerAndCentreForwardWalkAndNeverSpeak)
{
    const std::vector<std::string> standing = LoadFixture("standing-left.txt");
    const struct {
        const char* role;
        int roleValue;
        int number;
        std::vector<std::string> messages;
    } cases[] = {
        {"linebacker", ROLE_LINEBACKER, 9, AsNumber(standing, 9)},
        {"centre forward", ROLE_CENTRE_FORWARD, 2, WithFiveTeammatesAtTheBall(standing)},
    };
    for (const auto& c : cases) {
        std::vector<std::string> messages = c.messages;
        messages.resize(200);
        ASSERT_EQ(RoleInPlay(messages), c.roleValue) << c.role;
        Session s;
        const std::vector<std::string> answers = Play(s, messages, c.number);
        ASSERT_EQ(answers.size(), messages.size() - 2) << c.role << ": " << s.agent.Stderr();
        int inPlay = 0;
        for (size_t i = 2; i < messages.size(); ++i) {
            const std::string& answer = answers[i - 2];
            EXPECT_EQ(answer.find("(say"), std::string::npos) << c.role << ", message " << i + 1;
            if (PlayMode(messages[i]) != "PlayOn")
                continue;
            ++inPlay;
            EXPECT_TRUE(IsJointCommandText(answer)) << c.role << ", message " << i + 1 << ": " << answer;
        }
        EXPECT_GT(inPlay, 30) << c.role;
        EXPECT_TRUE(s.End()) << c.role;
    }
}
