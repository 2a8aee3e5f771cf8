CREATE TABLE tabDIYTable14 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F188 nvarchar(20) NULL,
	F189 nvarchar(20) NULL,
	F190 float NULL
)

Create CLUSTERED Index tabDIYTable14_ID on tabDIYTable14(ID,iOrd)
