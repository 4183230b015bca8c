#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vorlenta {
class Casovace;
class Dialogy;
}  // namespace vorlenta

inline constexpr char16_t FILTR_VYSLEDKU[] = u"CSV (oddělený čárkou) (*.csv)|*.csv|";

// The end of a race with its results file, behind the race-end timer (8). Each tick brings the
// race as it stands, in plain values. Once the race is over the timer stops, the results are
// kept beside the race log before the user is asked anything, so that a "Ne", a cancelled
// dialog or a crash never loses them, and then the user is asked whether to save a copy.
class KonecZavodu {
  public:
    KonecZavodu(vorlenta::Dialogy& dialogy, vorlenta::Casovace& casovace);

    // The race view is up: the timer looks for the end from now on.
    void hlidej();
    // A restart: no end to look for until the next race view.
    void restart();

    // One tick of the timer. cisloZavodu counts the races started in this run; cestaZaznamu is
    // the race log, empty when there is none. zeptat false leaves out the question whether to
    // save the results (a heat of a club evening: its results are kept beside the log and in
    // the evening's file, and the next heat follows with one key).
    void OnKonecZavodu(bool zavodSkoncil, const std::string& vysledky, int cisloZavodu,
                       const QString& cestaZaznamu, bool zeptat = true);

    // The results file kept beside the race log for the race that ended last; empty before, and
    // when it could not be written.
    const QString& automatickeVysledky() const { return automatickeVysledky_; }

    // Asks whether to save the results, and while the user picks a file that cannot be written,
    // says so and offers the save dialog again, so that a mistyped folder or a full disk never
    // costs the results. The path written, or empty when the user said No or cancelled.
    static QString ulozVysledky(vorlenta::Dialogy& dialogy, const std::string& textVysledku);
    // The same without the question: the save dialog until a file is written or the user
    // cancels (a practice's results saved from the menu).
    static QString vyberAZapisVysledky(vorlenta::Dialogy& dialogy, const std::string& textVysledku);

    // Where the results of a race are kept whatever the user answers: beside the race log,
    // named after it and the race's number in this run ("zavod-2026-12-15-093012-2.csv" for the
    // second race of that log). Empty without a log.
    static QString cestaVysledkuZavodu(const QString& cestaZaznamu, int cisloZavodu);

    // Writes the results text (UTF-8) as a file in Windows-1250, whole or not at all: a failure
    // neither leaves half a file nor destroys the file it was to replace. The system's reason
    // for a failure goes to standard error; the user's message is the caller's.
    static bool zapisVysledky(const QString& cesta, std::string_view utf8);

  private:
    vorlenta::Dialogy& dialogy_;
    vorlenta::Casovace& casovace_;
    QString automatickeVysledky_;
};
