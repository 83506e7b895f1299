import { Plus } from "lucide-react";
import { type ComponentProps, useState } from "react";
import type { Show } from "../bridge/records";
import { translate, translateWithContext } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { catalogueName, originalTitle, unfollowedDeepRows } from "../state/catalogue";
import type { CatalogueRow } from "../state/catalogueRows";
import { go, openAddDialog } from "../state/navigation";
import { IconButton } from "../ui/Button";
import { Cover } from "../ui/Cover";
import { useShowNames } from "../ui/titleTranslation";

const rowHeight = 42;

/** Hundreds of shows would hold up the start, so they are drawn as the list is scrolled: a screen's height ahead. */
const rowsToDraw = (scrollTop: number) => Math.ceil((scrollTop + screen.height) / rowHeight);

export function SidebarShows() {
  const [drawn, setDrawn] = useState(rowsToDraw(0));
  const shows = useApp((state) => state.shows);
  const deepRows = unfollowedDeepRows(shows);
  return (
    <>
      <header className="sidebar-heading">
        <h2>{translateWithContext("sidebar", "订阅")}</h2>
        <IconButton small icon={Plus} label={translate("添加节目")} onClick={() => openAddDialog()} />
      </header>
      <div
        className="sidebar-shows"
        style={{ "--row-height": `${rowHeight}px` }}
        onScroll={({ currentTarget }) => setDrawn(Math.max(drawn, rowsToDraw(currentTarget.scrollTop)))}
      >
        <div style={{ height: shows.length * rowHeight }}>
          {shows.slice(0, drawn).map((show) => (
            <SubscribedShow key={show.id} show={show} />
          ))}
        </div>
        {shows.length === 0 && <p className="sidebar-note muted">{translate("还没有订阅")}</p>}
        {deepRows.length > 0 && (
          <header className="sidebar-heading">
            <h2>{translate("柏岩精读")}</h2>
          </header>
        )}
        {deepRows.map((row) => (
          <DeepReadShow key={row.id} row={row} />
        ))}
      </div>
    </>
  );
}

function SubscribedShow({ show: { id, title, cover, unplayed } }: { show: Show }) {
  const { source, chinese } = useShowNames(title);
  return (
    <ShowItem
      cover={cover}
      name={chinese ?? source}
      subline={chinese && source}
      title={title}
      isShown={useApp(({ view }) => view.kind === "show" && view.id === id)}
      onClick={() => go({ kind: "show", id })}
    >
      {unplayed > 0 && <small className="sidebar-count">{unplayed > 99 ? "99+" : unplayed}</small>}
    </ShowItem>
  );
}

function DeepReadShow({ row }: { row: CatalogueRow }) {
  const { input } = row;
  const name = catalogueName(row);
  return (
    <ShowItem
      cover={row.cover}
      name={name}
      subline={originalTitle(row)}
      title={translate("{name} · 点击查看，决定是否订阅", { name })}
      isShown={useApp(({ view }) => view.kind === "channel" && view.input === input)}
      onClick={() => go({ kind: "channel", input })}
    />
  );
}

interface ItemProps extends ComponentProps<"button"> {
  cover: string | null | undefined;
  name: string;
  subline: string | undefined;
  isShown: boolean;
}

function ShowItem({ cover, name, subline, isShown, onClick, children, ...rest }: ItemProps) {
  return (
    <button
      type="button"
      className="sidebar-item sidebar-show"
      aria-current={isShown && "page"}
      onClick={isShown ? undefined : onClick}
      {...rest}
    >
      <Cover src={cover} title={subline ?? name} size={28} />
      <span>
        <span className="ellipsis">{name}</span>
        {subline && <small className="ellipsis muted">{subline}</small>}
      </span>
      {children}
    </button>
  );
}
