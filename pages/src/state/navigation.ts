import type { Episode } from "../bridge/records";
import { type AddTab, appStore, type SettingsSection, type View } from "./appStore";

const earlierViewsKept = 30;

export function go(view: View) {
  appStore.setState((state) => ({ view, history: [...state.history.slice(-earlierViewsKept), state.view] }));
}

export function back() {
  appStore.setState(({ history }) => ({ view: history.at(-1) ?? { kind: "latest" }, history: history.slice(0, -1) }));
}

export const openEpisode = ({ id }: Pick<Episode, "id">) => go({ kind: "episode", id });

export const openSettings = (section?: SettingsSection) =>
  appStore.setState({ settingsOpen: true, settingsSection: section });

export const openAddDialog = (tab: AddTab = "search") => appStore.setState({ addOpen: true, addTab: tab });
