/*
 * Turns the command line into a call of one server or document function. The options and
 * positional arguments are bound by reference to the variables at the top of main, and each
 * command's callback reads those variables when it runs. The callbacks run inside `app.parse`,
 * once the arguments have been stored, so everything they capture has to be declared before and
 * outlive that call. Failures are printed to standard error and become the exit status.
 */
#include "server/Commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace tessivar;
    std::string database = "tessivar-server.db";
    std::string listenAddress = "127.0.0.1:7777";
    std::string path;
    std::string json;

    CLI::App app(
        "Hosts Tessivar's accounts, documents and matches, and lets an operator edit the documents.");
    // Exactly one command has to be named. Without one the parse ends in a `CLI::ParseError` and
    // no callback runs.
    app.require_subcommand(1);
    // Registers `--database` on each command, not on `app`, so it is written after the command's
    // name. All of them fill the same variable, which works because a single command runs per
    // process.
    const auto add = [&](const char* name, const char* description, std::function<void()> run) {
        auto* command = app.add_subcommand(name, description)->callback(std::move(run));
        command->add_option("--database", database, "A SQLite file or a postgresql:// URL")
            ->capture_default_str();
        return command;
    };
    const auto withPath = [&](CLI::App* command,
                              const char* description = "A document, such as config/pvp_schedule") {
        command->add_option("PATH", path, description)->required();
        return command;
    };
    // Positional arguments are filled in the order they are added, so PATH has to be registered
    // before JSON: in `set config/pvp_schedule {...}` the first word goes to `path` and the second
    // to `json`.
    const auto withJson = [&](CLI::App* command) {
        withPath(command)
            ->add_option(
                "JSON", json,
                R"(An object. A time is {"$timestamp": "2030-01-31T12:00:00Z"} or {"$timestamp": "now"})")
            ->required();
    };

    ServerLimits server;
    ServiceLimits service;
    // The option counts in units of 1 << 20 bytes: 5 stands for 5242880. The shift drops any
    // remainder, and the callback writes the result back even when the option is not given, so a
    // default that is no whole number of megabytes would be rounded down.
    std::size_t sendMegabytes = server.loop.sendBytes >> 20;
    std::int64_t guestSeconds = service.guestInterval.count();
    auto* serve = add("serve", "Serve players until SIGTERM", [&] {
        // These two values are converted here, not beside their options, because the parsed
        // numbers exist only once the callback runs.
        server.loop.sendBytes = sendMegabytes << 20;
        service.guestInterval = std::chrono::seconds(guestSeconds);
        Serve(database, listenAddress, server, service);
    });
    serve->add_option("--listen", listenAddress, "The address and port")->capture_default_str();
    // Binds an option straight to the field that `Serve` receives. `capture_default_str` reads the
    // field at this moment, so the help shows the defaults of the limit structs, and a default
    // changed after this call would not appear there.
    const auto limit = [&](const char* name, auto& value, const char* description) {
        serve->add_option(name, value, description)->capture_default_str()->group("Limits");
    };
    limit("--connections", server.loop.connections, "Connections in all");
    limit("--connections-per-address", server.loop.connectionsPerAddress, "Connections from one address");
    limit("--send-buffer-mb", sendMegabytes, "Megabytes waiting to be sent, to all clients together");
    limit("--relay-players", server.relayPlayers, "Players seated at the relay in all");
    limit("--requests-per-address", server.requestsPerAddress,
          "Requests of one address being carried out at once; the others wait their turn");
    limit("--password-threads", service.passwords.threads, "Threads that hash and check passwords");
    limit("--password-work-per-address", service.passwords.perAddress,
          "Sign-ins and new accounts of one address being checked or waiting to be");
    limit("--guests-per-address", service.guestsPerAddress,
          "Guest accounts that one address may make at once");
    limit("--guest-interval", guestSeconds, "Seconds after which an address may make one more guest account");
    limit("--waiting-per-address", service.waitingPerAddress,
          "Players of one address who may wait in the matchmaking queue together");
    limit("--documents-per-player", service.documentsPerPlayer,
          "Documents that one player may keep under their profile");
    limit("--megabytes-per-player", service.megabytesPerPlayer,
          "Megabytes that one player may keep under their profile");
    limit("--megabytes-per-address-per-day", service.megabytesPerAddressPerDay,
          "Megabytes of new storage that the players of one address may add in a day (UTC)");
    limit("--free-megabytes-floor", service.freeMegabytesFloor,
          "Free megabytes on the database's disk under which no new player is let in and nothing grows");
    limit("--trusted-proxy", server.loop.trustedProxy,
          "The address of a proxy whose X-Forwarded-For names each client's address");
    add("check", "Check that the database is sound, and list what is not", [&] { CheckDatabase(database); });
    withPath(add("get", "Print a document as JSON", [&] { PrintDocument(database, path); }));
    withJson(add("set", "Replace or create a document", [&] { SetDocument(database, path, json); }));
    withJson(add("merge", "Change some fields of a document, or create it",
                 [&] { MergeDocument(database, path, json); }));
    withPath(
        add("delete", "Delete a document, but nothing under it", [&] { DeleteDocument(database, path); }));
    // Here PATH names a collection instead of a document, hence the description of its own.
    withPath(add("list", "Print the names in a collection", [&] { PrintNames(database, path); }),
             "A collection, such as users");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a `ParseError`. `exit` prints the help or the message
        // and returns the matching status, 0 for help. This handler has to come before the one for
        // `std::exception`, its base class, which would otherwise take both.
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "tessivar-server: " << error.what() << '\n';
        return 1;
    }
    // Output that cannot be written, as on a full disk, turns success into status 1, so a script
    // does not mistake a truncated document for a whole one.
    return std::cout.flush() ? 0 : 1;
} catch (const std::exception& error) {
    // Catches what is thrown outside the inner try, such as while the options are registered. The
    // locals of main are already destroyed here.
    std::cerr << "tessivar-server: " << error.what() << '\n';
    return 1;
}
