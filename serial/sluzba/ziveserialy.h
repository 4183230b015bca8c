#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace vorlenta {

class SluzbaSerialu;

// The championships for the live page: their standings as the page's JSON, computed on the
// service's thread and handed whole to any thread (the live server's): a reader always gets one
// complete text, never one being written. Computed only while the page is read: during a race
// the history changes with every lap, and nobody may be looking at /serie. A change while the
// page was read in the last seconds is computed at once; otherwise the next reading asks for
// it and gets it with the reading after.
class ZiveSerialy : public QObject {
    Q_OBJECT
  public:
    explicit ZiveSerialy(SluzbaSerialu& sluzba, QObject* rodic = nullptr);

    // From any thread: the text as last computed ({"serialy":[]} before the first).
    std::shared_ptr<const std::string> json();

    // Computes every championship's standings now (opens the club's database when needed).
    void prepocti();

  private:
    using Hodiny = std::chrono::steady_clock;

    void poZmene();

    SluzbaSerialu& sluzba_;
    std::atomic<bool> zastarale_{true};
    std::atomic<Hodiny::rep> cteno_{Hodiny::time_point::min().time_since_epoch().count()};
    mutable std::mutex zamek_;
    std::shared_ptr<const std::string> json_;
};

}  // namespace vorlenta
