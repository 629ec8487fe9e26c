// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setApi } from "../../shared/api/client";
import { CommandError } from "../../shared/api/transport";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { SettingsDialog } from "./SettingsDialog";

afterEach(() => {
  cleanup();
  setApi(null);
  localStorage.clear();
  document.documentElement.removeAttribute("data-motion");
});

const backend = fakeBackend;

describe("the Settings dialog", () => {
  it("saves reduced motion and sets the attribute after the save", async () => {
    const transport = backend({
      get_settings: () => ({ fullscreen: true, reduce_motion: false }),
      set_settings: (args) => args.settings,
      app_info: () => ({ version: "0.2.1", steam: false }),
    });
    render(<SettingsDialog onClose={() => {}} />);
    await screen.findByText("Brenlow Tambrel 0.2.1");
    fireEvent.click(screen.getByRole("switch", { name: "Reduce motion" }));
    await vi.waitFor(() => expect(document.documentElement.getAttribute("data-motion")).toBe("reduce"));
    expect(transport).toHaveBeenCalledWith("set_settings", { settings: { fullscreen: true, reduce_motion: true } });
    expect(screen.getByText("Animations skip to the end")).toBeTruthy();
  });

  it("shows a failed read, and both switches read Off and cannot save", async () => {
    const transport = backend({ get_settings: () => refuse("database error: disk I/O error") });
    render(<SettingsDialog onClose={() => {}} />);
    await screen.findByText("database error: disk I/O error");
    fireEvent.click(screen.getByRole("switch", { name: "Fullscreen" }));
    expect(screen.getByRole("switch", { name: "Fullscreen" }).textContent).toBe("Off");
    expect(transport.mock.calls.map(([cmd]) => cmd)).not.toContain("set_settings");
  });

  it("keeps the new switch position and shows a failed save", async () => {
    backend({
      get_settings: () => ({ fullscreen: false, reduce_motion: false }),
      set_settings: () => {
        throw new CommandError("settings aren't available yet");
      },
    });
    render(<SettingsDialog onClose={() => {}} />);
    await act(async () => {}); // the settings arrive
    fireEvent.click(screen.getByRole("switch", { name: "Fullscreen" }));
    await screen.findByText("settings aren't available yet");
    expect(screen.getByRole("switch", { name: "Fullscreen" }).textContent).toBe("On");
  });

  it("applies the navigation position, the Game Day speed and hints at once", async () => {
    backend({ get_settings: () => ({ fullscreen: false, reduce_motion: false }) });
    localStorage.setItem("gameday.speed", "slow");
    render(<SettingsDialog onClose={() => {}} />);
    expect(screen.getByRole("button", { name: "Normal" }).getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Top" }));
    fireEvent.click(screen.getByRole("button", { name: "Instant" }));
    fireEvent.click(screen.getByRole("switch", { name: "Hints" }));
    expect(localStorage.getItem("brenlow.navigationPosition")).toBe("top");
    expect(localStorage.getItem("gameday.speed")).toBe("instant");
    expect(localStorage.getItem("hints.off")).toBe("1");
  });
});
