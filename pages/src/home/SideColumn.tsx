import { useState } from "react";
import type { Show } from "../bridge/records";
import { translate } from "../i18n/translate";
import { CatalogueButton } from "../shows/CatalogueButton";
import { SectionHeading } from "../shows/Headings";
import { useSubscribing } from "../shows/subscribe";
import { catalogue, catalogueName, displayShowName, subscribedTest } from "../state/catalogue";
import { go, openAddDialog } from "../state/navigation";
import { Button } from "../ui/Button";
import { Cover } from "../ui/Cover";
import { useShowNames } from "../ui/titleTranslation";
import { type Listening, type Recommendation, recommend } from "./recommend";
import "./SideColumn.css";

const mostTiles = 16;

export function Recommendations({ listening }: { listening: Listening }) {
  // Once the user subscribes from the list it stays as it is, so that no row moves from under the pointer.
  const [kept, setKept] = useState<Recommendation[]>();
  const { pending, start } = useSubscribing();
  const picks = kept ?? recommend(listening, catalogue);
  const isSubscribed = subscribedTest(listening.shows);
  if (picks.length === 0) return null;

  function keepAndStart(input: string, name?: string) {
    setKept(picks);
    start(input, name);
  }

  return (
    <section>
      <SectionHeading title={translate("为你推荐")}>
        <Button small variant="ghost" onClick={() => go({ kind: "discover" })}>
          {translate("更多")}
        </Button>
      </SectionHeading>
      <div className="recommendations">
        {picks.map(({ row, because }) => (
          <div key={row.id} className="recommendation">
            <button type="button" onClick={() => go({ kind: "channel", input: row.input })}>
              <Cover src={row.cover} title={catalogueName(row)} size={44} />
              <strong className="ellipsis">{catalogueName(row)}</strong>
              <small className="ellipsis muted">
                {because ? translate("因为你在听「{name}」", { name: displayShowName(because) }) : translate(row.intro)}
              </small>
            </button>
            <CatalogueButton row={row} subscribed={isSubscribed(row)} subscribing={{ pending, start: keepAndStart }} />
          </div>
        ))}
      </div>
    </section>
  );
}

export function ShowTiles({ shows }: { shows: Show[] }) {
  return (
    <section>
      <SectionHeading title={translate("订阅节目")}>
        <Button small variant="ghost" onClick={() => openAddDialog()}>
          {translate("添加")}
        </Button>
      </SectionHeading>
      <div className="show-tiles">
        {shows.slice(0, mostTiles).map((show) => (
          <ShowTile key={show.id} show={show} />
        ))}
      </div>
    </section>
  );
}

function ShowTile({ show: { id, title, cover } }: { show: Show }) {
  const { source, chinese } = useShowNames(title);
  return (
    <button type="button" title={title} onClick={() => go({ kind: "show", id })}>
      <Cover src={cover} title={title} />
      <span className="ellipsis">{chinese ?? source}</span>
      {chinese && <small className="ellipsis muted">{source}</small>}
    </button>
  );
}
