CREATE TABLE tabDV (
	DVID int NOT NULL PRIMARY KEY,
	sName nvarchar(100) NOT NULL,
	RepID int NOT NULL DEFAULT 0,
	sSQL text NULL,
	iChartType int NOT NULL DEFAULT 0,
	OperID int NULL,
	dCreate datetime NULL,
	bShare char(1) NOT NULL DEFAULT '0'
)

CREATE INDEX I_tabDV_RepID ON tabDV(RepID)
