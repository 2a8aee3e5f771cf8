CREATE TABLE tabDIYTable15 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F191 nvarchar(20) NULL,
	F192 datetime NULL,
	F193 datetime NULL
)

Create CLUSTERED Index tabDIYTable15_ID on tabDIYTable15(ID,iOrd)
