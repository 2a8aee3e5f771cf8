CREATE TABLE tabDIYTable123 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F805 nvarchar(100) NULL,
	F806 datetime NULL,
	F807 nvarchar(20) NULL,
	F808 float NULL
)

Create CLUSTERED Index tabDIYTable123_ID on tabDIYTable123(ID)
Create NONCLUSTERED Index I_tabDIYTable123_FVR on tabDIYTable123(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
