/*
 * Turns one line of text into one action on the playthrough and one JSON reply. The line is split
 * into Words, and Commands offers the first of them to act, report and record in turn until one
 * knows it. The handlers take their arguments off the front of the remaining words and put results
 * into a shared answer. An error replaces that answer, and the game's tick and screen are added in
 * either case.
 */
#include "drive/driver.h"

#include "drive/easel.h"
#include "drive/icon.h"
#include "drive/reports.h"
#include "drive/wav.h"
#include "platform/native/files.h"

#include <iomanip>
#include <regex>
#include <sstream>

namespace quillaby::drive {
namespace {

// The words of a command. Double quotes keep one with spaces together.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; stream >> std::quoted(word);)
            words_.push_back(word);
    }

    bool empty() const { return words_.empty(); }
    std::vector<std::string> rest() { return std::exchange(words_, {}); }

    // Removes the word it returns, so the order of the calls is the order of the arguments on the
    // line.
    std::string word(const std::string& what) {
        if (empty())
            throw std::runtime_error("missing " + what);
        std::string first = words_.front();
        words_.erase(words_.begin());
        return first;
    }

    template <class Number>
    Number number(const std::string& what) {
        // The whole word must be used up: "12" passes, but "12x" and, for an int, "1.5" leave
        // something behind and are refused.
        std::istringstream stream(word(what));
        Number value{};
        if (!(stream >> value) || !stream.eof())
            throw std::runtime_error("bad " + what);
        return value;
    }

    int count() {
        const int ticks = number<int>("number of ticks");
        if (ticks < 0)
            throw std::runtime_error("bad number of ticks");
        return ticks;
    }

    // Braces evaluate from left to right, which makes sure that x is taken off the line before y.
    Point point() { return {number<float>("x"), number<float>("y")}; }

private:
    std::vector<std::string> words_;
};

void require(bool written, const std::string& file) {
    if (!written)
        throw std::runtime_error("cannot write " + file);
}

} // namespace

// The state of a single command, made afresh for each line. What has to last between lines, such
// as the compositor, belongs to the driver.
struct Driver::Commands {
    Driver& driver;
    Playthrough& game;
    Words words;
    Json answer = Json::object();

    void run() {
        const std::string command = words.word("command");
        if (!act(command) && !report(command) && !record(command))
            throw std::runtime_error("unknown command '" + command + "'");
    }

    bool act(const std::string& command) {
        if (command == "tick")
            game.tick(words.count());
        else if (command == "down")
            game.touch(Touch::Phase::down, words.point());
        else if (command == "move")
            game.touch(Touch::Phase::move, words.point());
        else if (command == "up")
            game.touch(Touch::Phase::up, words.point());
        else if (command == "tap")
            game.tap(words.point());
        else if (command == "back")
            game.back();
        else if (command == "deactivate")
            game.deactivate();
        else if (command == "activate")
            game.activate();
        else if (command == "play")
            play();
        else
            return false;
        return true;
    }

    // These commands only fill in the answer. `next` replaces it as a whole with the auto player's
    // move, which is not performed here.
    bool report(const std::string& command) {
        if (command == "at")
            answer["name"] = game.at(words.point())->name();
        else if (command == "tree")
            answer["tree"] = treeOf(game.shell().mainClass());
        else if (command == "globals")
            answer["globals"] = globalsOf(game);
        else if (command == "sounds")
            answer["sounds"] = soundsOf(game);
        else if (command == "links")
            answer["links"] = game.platform().links;
        else if (command == "misses")
            answer["misses"] = game.platform().misses;
        else if (command == "symbols")
            answer["symbols"] = symbols();
        else if (command == "next")
            answer = moveOf(nextMove(game));
        else
            return false;
        return true;
    }

    bool record(const std::string& command) {
        if (command == "shot")
            shot();
        else if (command == "sheet" || command == "still")
            showSymbol(command == "sheet");
        else if (command == "icon")
            icon();
        else if (command == "listen")
            listen(false);
        else if (command == "listen-playing")
            listen(true);
        else
            return false;
        return true;
    }

    void play() {
        // The pattern has to match the whole word, so level4 and hall2 pass while level5 and hall1
        // are refused before the game moves.
        static const std::regex screens("loading|menu|win|lose|(intro|level|panel)[1-4]|hall[2-4]");
        const std::string screen = words.word("screen");
        if (!std::regex_match(screen, screens))
            throw std::runtime_error("unknown screen '" + screen + "'");
        // Without a second argument the limit is the default of Playthrough::play.
        answer["reached"] = words.empty() ? game.play(screen) : game.play(screen, words.count());
    }

    // The set drops names that occur in both packs and keeps the rest sorted.
    static std::set<std::string> symbols() {
        std::set<std::string> names;
        for (const auto& pack : {shellPack(), gamePack()})
            for (const Symbol& symbol : pack->symbols)
                names.insert(symbol.name);
        return names;
    }

    void shot() {
        const std::string file = words.word("file");
        // Made for the first shot and kept for later ones, with the screen size of that moment.
        if (!driver.compositor_)
            driver.compositor_.emplace(game.platform().screen);
        driver.compositor_->draw(game.shell().draw(), game.shell().stageSize());
        require(driver.compositor_->screen().writePng(file), file);
    }

    void icon() {
        const std::string file = words.word("file");
        // Both arguments are optional but come in this order, so a layer can only be named after a
        // side.
        const int side = words.empty() ? 384 : words.number<int>("side");
        const std::string symbol = words.empty() ? "app_icon" : words.word("layer");
        if (side < 1 || side > 1024)
            throw std::runtime_error("bad side");
        if (symbol != "app_icon" && symbol != "app_icon_ground" && symbol != "app_icon_face")
            throw std::runtime_error("no such layer of the icon");
        require(iconOf(game.shell(), side, symbol).writePng(file), file);
    }

    void showSymbol(bool allFrames) {
        const std::string symbol = words.word("symbol"), file = words.word("file");
        // The symbol is set up on a platform and stage of its own, not in the running game. The
        // platform is declared first so that it outlives the easel that uses it.
        HeadlessPlatform aside;
        Easel easel(aside, {shellPack(), gamePack()});
        // Whatever is left on the line goes to the easel as adjustments. A sheet works out its own
        // size, while a still takes that of the game's screen.
        const Surface picture =
            allFrames ? easel.sheet(symbol, words.rest())
                      : easel.still(symbol, words.rest(), game.platform().screen, game.shell().stageSize());
        require(picture.writePng(file), file);
    }

    void listen(bool whilePlaying) {
        // Both arguments are read before listening starts, so a faulty line leaves no recording
        // running.
        const int ticks = words.count();
        const std::string file = words.word("file");
        if (!game.platform().audio().startListening())
            throw std::runtime_error("OpenAL has no loopback device");
        for (int tick = 0; tick < ticks; ++tick)
            whilePlaying ? game.playOneTick() : game.tick();
        require(writeFile(file, wavOf(game.platform().audio().stopListening(), OpenAlAudio::mixRate)), file);
    }
};

std::string Driver::answer(const std::string& line) {
    Commands commands{*this, game, Words(line)};
    try {
        commands.run();
    } catch (const std::runtime_error& error) {
        // Drops results already filled in, but what the command has done to the game until then
        // stays done.
        commands.answer = {{"error", error.what()}};
    }
    // Added after the command has run, so these describe the game as the command left it.
    commands.answer.update({{"tick", game.ticks()}, {"screen", game.screen()}});
    // The indent of -1 keeps the reply on one line. Bytes that are not valid UTF-8 are replaced;
    // otherwise dump would throw, and outside the try block.
    return commands.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace quillaby::drive
