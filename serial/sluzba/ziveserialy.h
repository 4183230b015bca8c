#pragma once

#include <QObject>
#include <memory>
#include <mutex>
#include <string>

namespace vorlenta {

class SluzbaSerialu;

// The championships for the live page: their standings as the page's JSON, computed again on
// the service's thread whenever it says anything changed, and handed whole to any thread (the
// live server's): a reader always gets one complete text, never one being written.
class ZiveSerialy : public QObject {
    Q_OBJECT
  public:
    explicit ZiveSerialy(SluzbaSerialu& sluzba, QObject* rodic = nullptr);

    // From any thread: the text as last computed ({"serialy":[]} before the first).
    std::shared_ptr<const std::string> json() const;

    // Computes every championship's standings now (opens the club's database when needed).
    void prepocti();

  private:
    SluzbaSerialu& sluzba_;
    mutable std::mutex zamek_;
    std::shared_ptr<const std::string> json_;
};

}  // namespace vorlenta
