CREATE TABLE tabPZ (
	PZID int NOT NULL PRIMARY KEY,
	RepID int NOT NULL,
	sPZWord nvarchar(10) NULL,
	sSummary nvarchar(200) NULL,
	sDebitCode varchar(50) NULL,
	sCreditCode varchar(50) NULL,
	sAmountField varchar(50) NULL,
	sCondition nvarchar(500) NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabPZ_RepID ON tabPZ(RepID)
