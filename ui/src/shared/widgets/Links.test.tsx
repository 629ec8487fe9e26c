// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeClient, setApi } from "../api/client";
import { CommandError } from "../api/transport";
import { VersionContext } from "../game/gameContext";
import { ShellLinksContext } from "../game/shellLinks";
import { ConferenceLink, PlayerLink, SchoolLink } from "./Links";

afterEach(() => {
  cleanup();
  setApi(null);
});

const profile = {
  id: 11,
  first_name: "Sam",
  last_name: "Ortiz",
  position: "SS",
  playing: null,
  class: "JR",
  status: "left",
  bats: "R",
  throws: "R",
  hometown: "Tulsa",
  home_state: "OK",
  program: null,
  potential: "B+",
  ovr: 61,
  ratings: [60, 55, 50, 70, 20, 65, 40, 58],
  seasons: [],
};

describe("player link", () => {
  it("previews the profile after a rest, forgets a failed load and opens the page on a click", async () => {
    let fail = true;
    const transport = vi.fn(async () => {
      if (fail) throw new CommandError("no player 11");
      return profile;
    });
    setApi(makeClient(transport));
    const openPlayer = vi.fn();
    render(
      <VersionContext.Provider value={41}>
        <ShellLinksContext.Provider value={{ schools: new Map(), openProgram: () => {}, openConference: () => {}, openPlayer }}>
          <PlayerLink playerId={11}>Sam Ortiz</PlayerLink>
        </ShellLinksContext.Provider>
      </VersionContext.Provider>,
    );
    const link = screen.getByRole("button", { name: "Sam Ortiz" });
    fireEvent.mouseEnter(link);
    await screen.findByText("Profile unavailable. Click the name to try again.");
    fireEvent.mouseLeave(link);
    await vi.waitFor(() => expect(screen.queryByText(/Profile unavailable/)).toBeNull());

    fail = false;
    fireEvent.mouseEnter(link);
    await screen.findByText("Click name for full profile");
    expect(screen.getByText("SS · JR · B/T R/R")).toBeTruthy();
    expect(screen.getByText(/Tulsa, OK · left/)).toBeTruthy();
    expect(transport).toHaveBeenCalledTimes(2);

    fireEvent.click(link);
    expect(openPlayer).toHaveBeenCalledWith(11);
  });
});

describe("player link without previews", () => {
  it("shows no card while the shell has previews off, and still opens the page", async () => {
    const transport = vi.fn(async () => profile);
    setApi(makeClient(transport));
    const openPlayer = vi.fn();
    render(
      <ShellLinksContext.Provider value={{ schools: new Map(), openProgram: () => {}, openConference: () => {}, openPlayer, previews: false }}>
        <PlayerLink playerId={11}>Sam Ortiz</PlayerLink>
      </ShellLinksContext.Provider>,
    );
    const link = screen.getByRole("button", { name: "Sam Ortiz" });
    fireEvent.mouseEnter(link);
    await new Promise((resolve) => setTimeout(resolve, 400));
    expect(screen.queryByText("Click name for full profile")).toBeNull();
    expect(transport).not.toHaveBeenCalled();
    fireEvent.click(link);
    expect(openPlayer).toHaveBeenCalledWith(11);
  });
});

describe("school and conference links", () => {
  it("open their pages without the click reaching the row", () => {
    const openProgram = vi.fn();
    const openConference = vi.fn();
    const row = vi.fn();
    render(
      <ShellLinksContext.Provider value={{ schools: new Map(), openProgram, openConference, openPlayer: () => {} }}>
        <div onClick={row}>
          <SchoolLink programId={4}>State</SchoolLink>
          <ConferenceLink conference="MWC" name="Midwest" />
          <ConferenceLink conference={null}>No conference</ConferenceLink>
        </div>
      </ShellLinksContext.Provider>,
    );
    fireEvent.click(screen.getByText("State"));
    fireEvent.click(screen.getByTitle("View Midwest conference"));
    expect(openProgram).toHaveBeenCalledWith(4);
    expect(openConference).toHaveBeenCalledWith("MWC");
    expect(screen.getByText("Conference page")).toBeTruthy();
    expect(screen.getByText("No conference").tagName).toBe("SPAN");
    expect(row).not.toHaveBeenCalled();
  });
});
